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
};

extern TResizeForm* ResizeForm;
