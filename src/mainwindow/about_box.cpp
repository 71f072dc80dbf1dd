/*
 * Builds the about box at fixed pixel positions: a sunken frame holding a raised one, with the
 * icon, name, version, notice, description and date inside, and an OK button below. The global
 * AboutBox pointer starts null; this file never sets it.
 */
#include "mainwindow/about_box.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "artwork/program_icon.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    // The frame asks for a title and a close button; setFixedSize below keeps the size from
    // changing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(298, 213);

    // Raised inner and lowered outer bevel: a sunken frame around a raised one.
    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(Panel1);
    // The raised frame sits one pixel inside the sunken one on each side: 281 - 2 by 161 - 2.
    inner->setGeometry(1, 1, 279, 159);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    ProgramIcon = new QLabel(inner);
    ProgramIcon->setGeometry(8, 8, 33, 33);
    // The icon is stretched to fill the 33-pixel square, whatever size the pixmap has.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(artwork::programIcon());

    ProductName = new QLabel(QStringLiteral("Murvello"), inner);
    ProductName->setGeometry(88, 16, 180, 13);
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);

    Version = new QLabel(QStringLiteral("Version 2.1 für Linux"), inner);
    Version->setGeometry(88, 40, 180, 13);

    Copyright = new QLabel(QStringLiteral("© 2026 Das Murvello-Team"), inner);
    Copyright->setGeometry(8, 60, 257, 13);

    Comments = new QLabel(
        QStringLiteral("Druckt Bilder als Poster über mehrere Blätter und als Paßbilder "
                       "und bearbeitet sie vorher."),
        inner);
    Comments->setGeometry(8, 80, 257, 33);
    // The description wraps within 257 pixels and starts at the top of its 33-pixel height.
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ReleaseDate = new QLabel(QStringLiteral("Stand: 16.12.2026"), inner);
    ReleaseDate->setGeometry(8, 124, 257, 13);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 178, 75, 25);
    // As the default button, OK takes the Enter key.
    OKButton->setDefault(true);
    // OK closes the box through accept, so a modal exec returns QDialog::Accepted.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
