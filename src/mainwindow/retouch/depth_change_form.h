#pragma once
// The colour-count dialog: one of four colour depths.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TDepthChangeForm : public QDialog {
    Q_OBJECT

public:
    explicit TDepthChangeForm(QWidget* parent = nullptr);

    QComboBox* ColorBox{};
    QLabel* RxLabel1{};
    QFrame* Bevel1{};
    QPushButton* BitBtn1{};
    QPushButton* BitBtn2{};
};

extern TDepthChangeForm* DepthChangeForm;
