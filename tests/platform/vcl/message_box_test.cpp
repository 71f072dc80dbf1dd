/*
 * Tests the message box and modal dialog layer from two sides. A responder installed in place of
 * the real box records each call and supplies the answer. The real QMessageBox or QDialog is
 * reached by a zero-delay timer from inside its modal loop, which reads it and then presses a
 * button or rejects it. The made-box tests check that MakeMessageBox builds the box MessageBox
 * would show: same title, text, icon, buttons, default and escape button, and owner.
 * MessageBoxAnswer must map its closing to the same answer. Responders are global, so each test
 * that sets one removes it again with nullptr or a scope object, which lets later tests reach the
 * real dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/vcl/application.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"

namespace {

// The responder replaces the box entirely: its return value becomes MessageBox's result, so
// IDCANCEL comes back although no box appears.
TEST(MessageBox, ResponderRecordsAndAnswers)
{
    // The title set here is what a call with an empty caption gets, as the second recorded call
    // shows.
    vcl::SetApplicationTitle("Murvello 2.1");
    std::vector<vcl::MessageBoxCall> calls;
    vcl::SetMessageBoxResponder([&](const vcl::MessageBoxCall& c) {
        calls.push_back(c);
        // Every call is answered Cancel, whatever buttons it asked for.
        return int(vcl::IDCANCEL);
    });
    QWidget owner;
    EXPECT_EQ(vcl::MessageBox(&owner, "Hiermit beenden Sie Murvello 2.1", "Programm beenden",
                              vcl::MsgButtons::OkCancel, vcl::MsgIcon::Information),
              vcl::IDCANCEL);
    // An empty caption and no owner: the recorded call shows what MessageBox fills in for each.
    vcl::MessageBox(nullptr, "Fehler beim Ändern der Größe...", "", vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
    // Removed before the assertions, so a failing ASSERT that returns early cannot leave the
    // responder installed for later tests.
    vcl::SetMessageBoxResponder(nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "Hiermit beenden Sie Murvello 2.1");
    EXPECT_EQ(calls[0].caption, "Programm beenden");
    EXPECT_EQ(calls[0].buttons, vcl::MsgButtons::OkCancel);
    EXPECT_EQ(calls[0].icon, vcl::MsgIcon::Information);
    EXPECT_EQ(calls[0].owner, &owner);
    EXPECT_EQ(calls[1].caption, "Murvello 2.1"); // the default caption is the application title
    // The text with umlauts is compared against an explicitly UTF-8 decoded string, so the check
    // covers how MessageBox decodes non-ASCII input.
    EXPECT_EQ(calls[1].text, QString::fromUtf8("Fehler beim Ändern der Größe..."));
    EXPECT_EQ(calls[1].owner, nullptr);
}

// The real box: answered from inside its modal loop.
int answerRealBox(vcl::MsgButtons buttons, std::function<void(QMessageBox&)> answer,
                  QStringList* buttonTexts = nullptr, QString* title = nullptr)
{
    // The timer fires only once MessageBox has entered the box's modal loop, so activeModalWidget
    // is the box by then; capturing by reference holds because MessageBox does not return before
    // the box is answered.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (buttonTexts != nullptr)
            for (QAbstractButton* b : box->buttons())
                *buttonTexts << b->text().remove('&');
        if (title != nullptr)
            *title = box->windowTitle();
        answer(*box);
    });
    // The result is whatever MessageBox maps the button pressed, or the closing done by answer,
    // to.
    return vcl::MessageBox(nullptr, "Text", "Titel", buttons, vcl::MsgIcon::Question);
}

TEST(MessageBox, RealBoxWithGermanButtons)
{
    // German translations make the standard buttons read Ja, Nein, OK and Abbrechen, which the
    // lambdas below find by text.
    ASSERT_TRUE(vcl::InstallGermanTranslations(*qApp));
    QStringList texts;
    QString title;
    // Returns an answer that clicks each button whose displayed text equals text; if none matches,
    // nothing is clicked.
    auto pressText = [](const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                if (b->text().remove('&') == text)
                    b->click();
        };
    };
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::YesNo, pressText("Ja"), &texts, &title), vcl::IDYES);
    EXPECT_EQ(title, "Titel");
    EXPECT_TRUE(texts.contains("Ja") && texts.contains("Nein")) << texts.join(",").toStdString();
    // texts accumulates across calls, so it is emptied before the next box.
    texts.clear();
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::OkCancel, pressText("Abbrechen"), &texts), vcl::IDCANCEL);
    EXPECT_TRUE(texts.contains("OK") && texts.contains("Abbrechen")) << texts.join(",").toStdString();
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::Ok, pressText("OK")), vcl::IDOK);
    // Closing counts as Cancel or No.
    auto close = [](QMessageBox& box) { box.reject(); };
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::OkCancel, close), vcl::IDCANCEL);
    // A Yes/No box has no Cancel button, so rejecting it maps to IDNO.
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::YesNo, close), vcl::IDNO);

    // A button box made outside MessageBox shows that the translation applies to Qt's standard
    // buttons in general.
    QDialogButtonBox plain(QDialogButtonBox::Cancel | QDialogButtonBox::No);
    EXPECT_EQ(plain.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
}

// A responder that shows the box itself gets the box a user would see, over the same owner.
TEST(MessageBox, MadeBoxIsTheRealOne)
{
    ASSERT_TRUE(vcl::InstallGermanTranslations(*qApp));
    QWidget owner;
    // Reduces a box to comparable strings; button texts are sorted so their order in buttons()
    // does not matter, while default and escape buttons keep their raw text.
    const auto describe = [](const QMessageBox& box) {
        QStringList buttons;
        for (QAbstractButton* b : box.buttons())
            buttons << b->text().remove('&');
        buttons.sort();
        return QStringList{box.windowTitle(), box.text(), QString::number(box.icon()), buttons.join(','),
                           box.defaultButton() ? box.defaultButton()->text() : QString(),
                           box.escapeButton() ? box.escapeButton()->text() : QString()};
    };
    // Nine combinations of buttons and icon; for each, the real box runs once and one box is made,
    // and the two are compared.
    for (const vcl::MsgButtons buttons : {vcl::MsgButtons::Ok, vcl::MsgButtons::OkCancel, vcl::MsgButtons::YesNo}) {
        for (const vcl::MsgIcon icon : {vcl::MsgIcon::None, vcl::MsgIcon::Error, vcl::MsgIcon::Question}) {
            QStringList real;
            const QWidget* realOwner = nullptr;
            // Describes the real box and notes its parent from inside its modal loop, then rejects
            // it so MessageBox returns.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                real = describe(*box);
                realOwner = box->parentWidget();
                box->reject();
            });
            vcl::MessageBox(&owner, "Text", "Titel", buttons, icon);
            // Built from the same text, caption, buttons, icon and owner as the real call; the
            // unique_ptr deletes it at the end of each iteration.
            const std::unique_ptr<QMessageBox> made = vcl::MakeMessageBox({"Text", "Titel", buttons, icon, &owner});
            EXPECT_EQ(describe(*made), real) << int(buttons) << " " << int(icon);
            EXPECT_EQ(made->parentWidget(), realOwner);
            // Checked separately, so a made box and a real box that agree on a wrong parent still
            // fail.
            EXPECT_EQ(realOwner, &owner);
        }
    }
}

// The answer of a made box once it is closed is the one MessageBox returns for the same closing.
TEST(MessageBox, MadeBoxAnswersAsTheRealOne)
{
    // byDefaultButton chooses between clicking the default button and rejecting; answer is what
    // MessageBox gives for that closing.
    const struct {
        vcl::MsgButtons buttons;
        bool byDefaultButton;
        int answer;
    } cases[] = {
        {vcl::MsgButtons::Ok, true, vcl::IDOK},         {vcl::MsgButtons::Ok, false, vcl::IDOK},
        {vcl::MsgButtons::OkCancel, true, vcl::IDOK},   {vcl::MsgButtons::OkCancel, false, vcl::IDCANCEL},
        {vcl::MsgButtons::YesNo, true, vcl::IDYES},     {vcl::MsgButtons::YesNo, false, vcl::IDNO},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> box = vcl::MakeMessageBox({"Text", "Titel", c.buttons, vcl::MsgIcon::None});
        // Shown but not run modally, so click and reject return at once and the box keeps its
        // closing for MessageBoxAnswer to read.
        box->show();
        if (c.byDefaultButton)
            box->defaultButton()->click();
        else
            box->reject();
        // E.g. an OkCancel box that is rejected must read IDCANCEL, as closing the real box does.
        EXPECT_EQ(vcl::MessageBoxAnswer(*box, c.buttons), c.answer) << int(c.buttons) << " " << c.byDefaultButton;
    }
}

// A name in a message is shown as it is written, whatever marks it holds.
TEST(MessageBox, TextWithMarkupIsShownAsWritten)
{
    // The text holds a bold tag and an entity; as rich text they would render as bold a&b, so the
    // label must keep the raw characters.
    const QString text = QStringLiteral("Datei konnte nicht kopiert werden!\n<b>a&amp;b</b>.exe");
    const std::unique_ptr<QMessageBox> box = vcl::MakeMessageBox(
        {text, "Fehler", vcl::MsgButtons::Ok, vcl::MsgIcon::Information});
    // Found by the object name QMessageBox gives its text label.
    const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    // Plain text format is what makes the tag and the entity appear literally.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(MessageBox, ScopedResponderAnswersUntilItsScopeEnds)
{
    {
        // The scope object installs the responder for its lifetime; leaving the braces removes it,
        // which the real-box run below depends on.
        const vcl::MessageBoxResponderScope answering([](const vcl::MessageBoxCall&) { return int(vcl::IDNO); });
        EXPECT_EQ(vcl::MessageBox(nullptr, "Text", "Titel", vcl::MsgButtons::YesNo, vcl::MsgIcon::Question), vcl::IDNO);
    }
    // The real box again.
    EXPECT_EQ(answerRealBox(vcl::MsgButtons::YesNo, [](QMessageBox& box) { box.defaultButton()->click(); }), vcl::IDYES);
}

// With a responder set, ShowModal calls it instead of running the dialog's event loop; either the
// responder's return value or the dialog's own accept decides the result.
TEST(ShowModal, ResponderDrivesTheDialog)
{
    QDialog dialog;
    int shownDuringResponse = 0;
    vcl::SetModalResponder([&](QDialog& d) {
        // Only this first responder counts, so the final total of 1 means the dialog was visible
        // while it ran.
        shownDuringResponse += d.isVisible();
        d.setWindowTitle("geändert");
        return true;
    });
    EXPECT_TRUE(vcl::ShowModal(dialog));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("geändert"));
    // Once the responder returns, the dialog is hidden again and its result is set to Accepted
    // from the true return.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    vcl::SetModalResponder([](QDialog&) { return false; });
    EXPECT_FALSE(vcl::ShowModal(dialog));
    // A responder that closes the dialog itself decides by that.
    vcl::SetModalResponder([](QDialog& d) {
        // accept() sets the result to Accepted, which outweighs the false return.
        d.accept();
        return false;
    });
    EXPECT_TRUE(vcl::ShowModal(dialog));
    // Cleared so that the run below is a real modal one and not answered by a responder.
    vcl::SetModalResponder(nullptr);
    EXPECT_EQ(shownDuringResponse, 1);

    // The timer's context is the dialog; it fires inside the modal loop and rejects the dialog, so
    // ShowModal gives false.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_FALSE(vcl::ShowModal(dialog)); // the real modal run
}

TEST(Application, ClassicFonts)
{
    vcl::UseClassicFonts(*qApp);
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    const QFont serif = vcl::SerifFont(19, true);
    EXPECT_EQ(serif.family(), "Liberation Serif");
    EXPECT_EQ(serif.pixelSize(), 19);
    EXPECT_TRUE(serif.bold());
    // Accepts either an exact font match or a resolved family of the same name.
    EXPECT_TRUE(QFontInfo(serif).exactMatch() || QFontInfo(serif).family() == "Liberation Serif");
}

} // namespace
