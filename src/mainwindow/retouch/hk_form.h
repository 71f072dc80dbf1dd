#pragma once
// The brightness and contrast dialog.
#include <QDialog>

#include "platform/vcl/track_bar.h"
#include "platform/zelbrix/tdib.h"

class QFrame;
class QLabel;
class QPushButton;

class THKForm : public QDialog {
    Q_OBJECT

public:
    explicit THKForm(QWidget* parent = nullptr);

    QLabel* RxLabel1{};
    vcl::TrackBar* TrackBar1{};
    QLabel* RxLabel3{};
    vcl::TrackBar* TrackBar2{};
    QPushButton* VschauBitBtn4{};
    QPushButton* BacksetBitBtn3{};
    QFrame* Bevel1{};
    QPushButton* OkBitBtn1{};
    QPushButton* CancelBitBtn2{};

    // The preview: the main window's picture made again from Backup, then brightness and
    // contrast of the two track bars applied, and the retouch view repainted.
    void TrackBar1Change(QObject* Sender);
    // Moves the track bars back to 0 and 100; the picture keeps the last preview.
    void BacksetBitBtn3Click(QObject* Sender);
    // Applies the track bars as the preview does and closes the dialog with OK.
    void OkBitBtn1Click(QObject* Sender);

    // The picture as it was when the dialog opened, owned by the dialog while it is open.
    TDib Backup{};

protected:
    void showEvent(QShowEvent* event) override;
};

extern THKForm* HKForm;
