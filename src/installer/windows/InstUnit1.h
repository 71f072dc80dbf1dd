#pragma once
// The welcome window, the installer's main window: it reads the list when made, shows the
// program's name, the notice, the source and the target folder, and starts the run.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TInstForm : public QDialog {
    Q_OBJECT
public:
    explicit TInstForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* DurchsBtn;
    QLabel* Label5;
    QPushButton* GoOnBtn;
    QPushButton* AbortBtn;

    void FormCreate();
    void AbortBtnClick();
    void DurchSBtnClick();
    void GoOnBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern TInstForm* InstForm;
