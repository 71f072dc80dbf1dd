#include "window_shots.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "framed_window.h"

WindowShots::WindowShots(const QString& folder)
    : folder_(folder),
      modal_([this](QDialog& dialog) { return shoot(dialog, next()); }),
      boxes_([this](const vcl::MessageBoxCall& call) { return answerBox(call); }),
      printerSetup_([this](QWidget* dialog) { return shoot(*dialog, next()); })
{
}

void WindowShots::Expect(std::vector<ModalShot> shots)
{
    for (ModalShot& shot : shots)
        expected_.push_back(std::move(shot));
}

void WindowShots::StepDone()
{
    for (const ModalShot& shot : expected_) {
        std::fprintf(stderr, "murvel2_screenshots: %s was never shown\n", qPrintable(shot.name));
        failed_ = true;
    }
    expected_.clear();
}

void WindowShots::Save(QWidget& window, const QString& name)
{
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    const QImage picture = GrabFramedWindow(window);
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "murvel2_screenshots: %s not saved (no frame round the window)\n", qPrintable(path));
        failed_ = true;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// A window that no step names is saved too and closed as by Escape, so that the run goes on, and
// the run counts as failed: its steps no longer match the program.
ModalShot WindowShots::next()
{
    if (expected_.empty()) {
        failed_ = true;
        return {QStringLiteral("unexpected-%1").arg(++unexpected_)};
    }
    ModalShot shot = std::move(expected_.front());
    expected_.pop_front();
    return shot;
}

bool WindowShots::shoot(QWidget& window, const ModalShot& shot)
{
    Save(window, shot.name);
    if (shot.answer)
        shot.answer(window);
    return shot.end == End::Accept;
}

// The box the program would show, made alike and shown over the same owner, then answered.
int WindowShots::answerBox(const vcl::MessageBoxCall& call)
{
    const std::unique_ptr<QMessageBox> box = vcl::MakeMessageBox(call);
    box->show();
    const ModalShot shot = next();
    if (shoot(*box, shot) && box->defaultButton() != nullptr)
        box->defaultButton()->click();
    else
        box->reject();
    return vcl::MessageBoxAnswer(*box, call.buttons);
}
