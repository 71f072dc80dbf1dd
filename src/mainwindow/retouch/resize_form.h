#pragma once
// The resize dialog: new width and height in pixels, aspect coupling and interpolation.
#include <QDialog>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace vcl {
class CheckBox;
class SpinEdit;
} // namespace vcl

class TResizeForm : public QDialog {
    Q_OBJECT

public:
    explicit TResizeForm(QWidget* parent = nullptr);

    QLabel* RxLabel1{};
    vcl::SpinEdit* BreitEdit{};
    QLabel* RxLabel2{};
    vcl::SpinEdit* HochEdit{};
    vcl::CheckBox* SverhCheck{};
    vcl::CheckBox* InterpolCheck{};
    QFrame* Bevel1{};
    QPushButton* OkBtn{};
    QPushButton* CancelBtn{};

    bool Updating{};
    std::int32_t OrigWidth{};
    std::int32_t OrigHeight{};

    // The width/height coupling and the activation that resets it.
    void FormActivate(QObject* Sender);
    void BreitEditChange(QObject* Sender);
    void HochEditChange(QObject* Sender);
    void SverhCheckClick(QObject* Sender);

    // The form storage: the two check marks and the window state are read from the registry
    // each time the dialog is shown, and they and the whole placement are written each time it
    // closes.
    void RestoreStoredState();
    void StoreState();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
};

extern TResizeForm* ResizeForm;
