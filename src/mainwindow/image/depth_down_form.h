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

    // The two palette radio buttons share one rule: the ordered dither is offered only with the
    // standard palette and the Windows colours only with the optimised one, both for 8 bits; a
    // selected dither that is no longer offered gives way to the error diffusion.
    void OptPalCheckClick(QObject* Sender);
    void StdPalCheckClick(QObject* Sender);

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

    // True while the dialog is shown for an 8-bit target.
    bool Is8Bit{};

private:
    void ApplyPaletteRule();
};

extern TDepthDownForm* DepthDownForm;
