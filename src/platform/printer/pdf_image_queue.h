#pragma once
// The pictures of a PDF job are encoded on worker threads while the job goes on (a poster's
// photographs take most of its time), and written into the document in the order they were
// given, so the file is the same however the threads run. Only a few wait at a time, which
// bounds the memory they hold.
#include <QImage>
#include <deque>
#include <future>
#include <utility>

#include "platform/printer/pdf_document.h"
#include "platform/printer/pdf_image.h"

namespace printer {

class PdfImageQueue {
public:
    explicit PdfImageQueue(PdfDocument& document);
    // Encodings still running finish on their own; their results are dropped.
    ~PdfImageQueue() = default;
    PdfImageQueue(const PdfImageQueue&) = delete;
    PdfImageQueue& operator=(const PdfImageQueue&) = delete;

    // The object number the picture will be written as.
    int add(const QImage& image, bool photo);
    // Waits for every picture given and writes it.
    void writeAll();

private:
    // Writes the pictures at the front that are done; waits for the first when `wait` is set.
    void writeDone(bool wait);

    PdfDocument& document_;
    std::deque<std::pair<int, std::future<EncodedImage>>> pending_;
    std::size_t limit_;
};

} // namespace printer
