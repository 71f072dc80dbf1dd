#pragma once
// Saves the program's windows as pictures named for them, and answers each modal window once it
// is saved, through the responders that the program's dialogs, message boxes and printer set-up
// go through, so that a handler that opens one returns as soon as it is saved.
#include <QString>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/printer/printer.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"

class QWidget;

// How a saved modal window is ended: with its default button (OK, Yes) or as by Escape.
enum class End { Accept, Reject };

struct ModalShot {
    ModalShot(QString name, End end = End::Reject, std::function<void(QWidget&)> answer = {})
        : name(std::move(name)), end(end), answer(std::move(answer))
    {
    }

    QString name;
    End end;
    // What the user does in the window after the picture, before it ends (choosing an entry).
    std::function<void(QWidget&)> answer;
};

class WindowShots {
public:
    // Pictures go to folder/<name>.png; the responders are set while the object lives.
    explicit WindowShots(const QString& folder);

    // The modal windows that the next call opens, in the order they open.
    void Expect(std::vector<ModalShot> shots);
    // Ends a step: every window that Expect named must have been shown by now.
    void StepDone();

    // Saves a window that is shown, not modal (the main window, the help window).
    void Save(QWidget& window, const QString& name);

    // Whether every picture was saved with its frame and every window came as expected.
    bool Succeeded() const { return !failed_; }

private:
    ModalShot next();
    bool shoot(QWidget& window, const ModalShot& shot);
    int answerBox(const vcl::MessageBoxCall& call);

    QString folder_;
    std::deque<ModalShot> expected_;
    int unexpected_ = 0;
    bool failed_ = false;
    vcl::ModalResponderScope modal_;
    vcl::MessageBoxResponderScope boxes_;
    printer::SetupDialogResponderScope printerSetup_;
};
