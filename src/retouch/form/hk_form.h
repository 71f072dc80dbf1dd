#pragma once
// The brightness and contrast dialog.
#include <QDialog>

#include "platform/zelbrix/tdib.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

class THKForm : public QDialog {
    Q_OBJECT

public:
    explicit THKForm(QWidget* parent = nullptr);

    QLabel* RxLabel1{};
    QSlider* TrackBar1{};
    QLabel* RxLabel3{};
    QSlider* TrackBar2{};
    QPushButton* VschauBitBtn4{};
    QPushButton* BacksetBitBtn3{};
    QFrame* Bevel1{};
    QPushButton* OkBitBtn1{};
    QPushButton* CancelBitBtn2{};

    // The picture as it was when the dialog opened.
    TDib Backup{};
};

extern THKForm* HKForm;
