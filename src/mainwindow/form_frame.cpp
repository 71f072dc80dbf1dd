/*
 * Builds the main window's frame and its bottom bar. A margin-free vertical layout stacks Panel6,
 * which takes the spare height, above Panel7, which is 41 pixels high. PageControl1 sits at a
 * fixed place in Panel6 and gets its seven tab sheets from one table; each entry sets a sheet's
 * object name, its caption and, by its position, its icon. BuildBottomBar puts Panel8 at the right
 * of Panel7, so it needs BuildFrame to have made Panel7 first. It then places three picture
 * buttons in Panel8 and copies their faces into the form's fields.
 */
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "artwork/button_faces.h"
#include "artwork/program_icon.h"
#include "artwork/tab_icons.h"
#include "mainwindow/main_form.h"
#include "mainwindow/narrow_tab_style.h"
#include "platform/vcl/picture_button.h"

// The client area: Panel6 with the tabs above the 41-pixel bottom bar Panel7. The window is
// 630 x 440 with the frame the designed platform draws, which leaves a client area of 622 x 410.
void TMainForm::BuildFrame()
{
    // Centring uses the outer size: the screen's centre minus (315, 220) puts the 630 x 440 window
    // in the middle.
    resize(622, 410);
    setWindowIcon(artwork::programWindowIcon());
    // With no primary screen, the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(630 / 2, 440 / 2));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel6 = new QWidget(this);
    // Stretch 1 gives Panel6 everything Panel7 leaves over: 410 - 41 = 369. The tab control's 8 +
    // 353 = 361 then leaves an 8-pixel gap at the bottom.
    layout->addWidget(Panel6, 1);
    PageControl1 = new QTabWidget(Panel6);
    PageControl1->setGeometry(8, 8, 606, 353);
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);
    PageControl1->setIconSize(QSize(16, 16));
    // Narrow tabs, as the designed tab control draws them, so that all seven fit the width.
    auto* tabStyle = new NarrowTabStyle;
    // Parenting the style to the tab widget deletes it together with the widget, because setStyle
    // does not take ownership.
    tabStyle->setParent(PageControl1);
    PageControl1->tabBar()->setStyle(tabStyle);

    const struct {
        QWidget** sheet;
        const char* name;
        const char* caption;
    } tabs[] = {{&TabSheet1, "TabSheet1", "Motiv laden"},    {&TabSheet10, "TabSheet10", "Scannen"},
                {&TabSheet8, "TabSheet8", "Retuschieren"},   {&TabSheet2, "TabSheet2", "Einstellungen"},
                {&TabSheet3, "TabSheet3", "Druckgröße"},     {&TabSheet4, "TabSheet4", "Drucken"},
                {&TabSheet9, "TabSheet9", "Paßbilder"}};
    // The index follows the table order, so moving an entry moves both its tab and the icon it
    // gets.
    int index = 0;
    for (const auto& tab : tabs) {
        *tab.sheet = new QWidget;
        (*tab.sheet)->setObjectName(QString::fromLatin1(tab.name));
        // The captions are UTF-8 because some contain ß or ö.
        PageControl1->addTab(*tab.sheet, QIcon(artwork::tabIcon(index++)), QString::fromUtf8(tab.caption));
    }
    PageControl1->setCurrentIndex(0);

    Panel7 = new QWidget(this);
    Panel7->setFixedHeight(41);
    layout->addWidget(Panel7);
}

void TMainForm::BuildBottomBar()
{
    auto* bar = new QHBoxLayout(Panel7);
    bar->setContentsMargins(0, 0, 0, 0);
    // The stretch before Panel8 pushes the fixed 342-pixel panel against the right edge.
    bar->addStretch(1);
    Panel8 = new QWidget(Panel7);
    Panel8->setFixedSize(342, 41);
    bar->addWidget(Panel8);

    // The buttons sit at x = 25, 129 and 233, 104 pixels apart, all at y = 4.
    ueberbtnPair = new vcl::PictureButton(Panel8, 25, 4, artwork::buttonFace(artwork::Face::Ueber, false),
                                          artwork::buttonFace(artwork::Face::Ueber, true),
                                          QStringLiteral("Informationen über das Programm"));
    HilfeBtnPair = new vcl::PictureButton(Panel8, 129, 4, artwork::buttonFace(artwork::Face::Hilfe, false),
                                          artwork::buttonFace(artwork::Face::Hilfe, true),
                                          QStringLiteral("Klicken Sie hier, falls Sie Hilfe benötigen"));
    EndeBtnPair = new vcl::PictureButton(Panel8, 233, 4, artwork::buttonFace(artwork::Face::Ende, false),
                                         artwork::buttonFace(artwork::Face::Ende, true),
                                         QStringLiteral("Hiermit verlassen Sie das Programm"));
    // The mouse handlers work on these face fields, so they must be set before any event arrives.
    ueberbtn = ueberbtnPair->Normal();
    ueberBtn2 = ueberbtnPair->Pressed();
    HilfeBtn = HilfeBtnPair->Normal();
    HilfeBtn2 = HilfeBtnPair->Pressed();
    EndeBtn = EndeBtnPair->Normal();
    EndeBtnDown = EndeBtnPair->Pressed();
    // These two pressed faces start hidden; the others lie beneath their normal faces.
    HilfeBtn2->hide();
    EndeBtnDown->hide();
}
