#pragma once
// The status window of the installation run: the file being copied and two bars. The user
// cannot close it, so it has no close box: it draws its own caption over its client area.
#include <QWidget>

#include "platform/progman/dde_client.h"

class QLabel;
class QProgressBar;

class TStatusForm : public QWidget {
    Q_OBJECT
public:
    explicit TStatusForm(QWidget* parent = nullptr);

    QWidget* ClientArea; // 384 x 157, holds the controls
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    QLabel* Label3;
    QProgressBar* ProgressBar2;
    progman::DdeClientConv DDEClient;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern TStatusForm* StatusForm;
