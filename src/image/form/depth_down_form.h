#pragma once
// The colour-reduction dialog: palette, method and options of a reduction to 1, 4 or 8 bits.
#include <QDialog>

class QGroupBox;
class QPushButton;

namespace vcl {
class CheckBox;
class RadioButton;
} // namespace vcl

class TDepthDownForm : public QDialog {
    Q_OBJECT

public:
    explicit TDepthDownForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1{};
    vcl::RadioButton* OptPalCheck{};
    vcl::RadioButton* StdPalCheck{};
    QGroupBox* GroupBox2{};
    vcl::RadioButton* NearCheck{};
    vcl::RadioButton* DitherCheck{};
    vcl::RadioButton* FSErrCheck{};
    QGroupBox* GroupBox3{};
    vcl::CheckBox* WinColCheck{};
    QPushButton* BitBtn1{};
    QPushButton* BitBtn2{};

    bool Is8Bit{};
};

extern TDepthDownForm* DepthDownForm;
