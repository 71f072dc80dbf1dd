#pragma once
// The about box: a fixed dialog with the program's icon, name, version, notice and date.
#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1{};
    QLabel* ProgramIcon{};
    QLabel* ProductName{};
    QLabel* Version{};
    QLabel* Copyright{};
    QLabel* Comments{};
    QLabel* ReleaseDate{};
    QPushButton* OKButton{};
};

extern TAboutBox* AboutBox;
