/*
 * Reserves an object number for each picture at once, encodes the picture on Qt's global thread
 * pool, and keeps the futures in a deque in the order given, so pictures are written front first
 * whatever order they finish in. add writes what is ready at the front, then blocks on the oldest
 * until no more than limit_ are pending; writeAll drains the rest.
 */
#include "platform/printer/pdf_image_queue.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <new>

namespace printer {

// At least two pictures may wait even where the pool reports a single thread.
PdfImageQueue::PdfImageQueue(PdfDocument& document)
    : document_(document), limit_(std::size_t(std::max(2, QThread::idealThreadCount())))
{
}

int PdfImageQueue::add(const QImage& image, bool photo)
{
    const int id = document_.reserveObject();
    auto result = std::make_shared<std::promise<EncodedImage>>();
    pending_.emplace_back(id, result->get_future());
    // A picture that cannot be encoded is never written, and the document then reports the job
    // as failed.
    QThreadPool::globalInstance()->start([result, image, photo] {
        try {
            result->set_value(EncodePdfImage(image, photo));
        } catch (const std::bad_alloc&) {
            result->set_value(EncodedImage());
        }
    });
    writeDone(false);
    while (pending_.size() > limit_)
        writeDone(true);
    return id;
}

void PdfImageQueue::writeDone(bool wait)
{
    while (!pending_.empty()) {
        auto& [id, future] = pending_.front();
        if (!wait && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        WriteEncodedImage(document_, id, future.get());
        pending_.pop_front();
        // Only the first picture is waited for; those behind it are written only when already
        // done.
        wait = false;
    }
}

void PdfImageQueue::writeAll()
{
    while (!pending_.empty())
        writeDone(true);
}

} // namespace printer
