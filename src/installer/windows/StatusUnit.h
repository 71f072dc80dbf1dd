#pragma once
// The status window of the installation run: the file being copied and two bars. The user
// cannot close it.
#include "platform/progman/dde_client.h"

#include <QWidget>

class QLabel;
class QProgressBar;

class TStatusForm : public QWidget {
    Q_OBJECT
public:
    explicit TStatusForm(QWidget* parent = nullptr);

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
