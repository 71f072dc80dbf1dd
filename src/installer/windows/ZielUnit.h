#pragma once
// The target-folder dialog: a folder list and a drive box; "&Ok" takes the folder last opened
// into the welcome window's target field. It keeps its drive and folder between openings.
#include <QDialog>
#include <QString>

class QPushButton;

namespace vcl {
class DirectoryListBox;
class DriveComboBox;
}

class TZielForm : public QDialog {
    Q_OBJECT
public:
    explicit TZielForm(QWidget* parent = nullptr);

    vcl::DirectoryListBox* DirectoryListBox1;
    vcl::DriveComboBox* DriveComboBox1;
    QPushButton* OkBtn;
    QPushButton* AbortBtn;

    void OkBtnClick();
    void AbortBtnClick();
    void DriveComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern TZielForm* ZielForm;
// The folder last confirmed with "&Ok"; empty until then.
extern QString ChosenDir;
