// InputEdit: alignment by language without making the field again, and the
// shared menu's item states and commands.

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include "input/input_edit.h"
#include "controls/context_menu.h"
#include "ui/interface_language.h"

namespace quillon {
namespace {

class InputEditTest : public QObject {
  Q_OBJECT

 private slots:
  void languageChangesAlignmentInPlace() {
    InputEdit edit;
    edit.SetLanguage(1);
    // The spy is connected before the alignment changes, so the later count at the end shows this
    // same connection still fires.
    QSignalSpy changed(&edit, &QPlainTextEdit::textChanged);
    QTest::keyClicks(&edit, QStringLiteral("merhaba"));
    const int typed = changed.count();
    // The document pointer is kept to check that the change leaves the field's document in place.
    QTextDocument* document = edit.document();

    // The checks that follow show that 6 sets right to left and 1 sets left to right again.
    edit.SetLanguage(11);  // left to right as before: nothing changes
    QVERIFY(!edit.rightToLeft());
    edit.SetLanguage(6);
    QVERIFY(edit.rightToLeft());
    QCOMPARE(edit.document(), document);
    // Masked with AlignRight because the alignment value can carry other flags besides the
    // horizontal one.
    QCOMPARE(edit.document()->defaultTextOption().alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(edit.toPlainText(), QStringLiteral("merhaba"));
    // Undo still being available shows the typing history was kept.
    QVERIFY(edit.document()->isUndoAvailable());

    edit.SetLanguage(1);
    QCOMPARE(edit.document()->defaultTextOption().alignment() & Qt::AlignLeft, Qt::AlignLeft);
    QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The connection made before still reports typing.
    QTest::keyClicks(&edit, QStringLiteral("!"));
    QVERIFY(changed.count() > typed);
  }

  void menuItemsAndCommands() {
    ContextMenu menu;
    RebuildContextMenu(&menu, 11, QApplication::font());
    InputEdit edit;
    edit.SetContextMenu(&menu);
    // Text on the clipboard lets Paste be enabled while the field is still empty.
    QGuiApplication::clipboard()->setText(QStringLiteral("yapıştır"));
    edit.UpdateMenuItems();
    // With no text, Select All is greyed; with no selection, Copy is greyed.
    QVERIFY(!menu.Item(kCommandSelectAll)->isEnabled());
    QVERIFY(!menu.Item(kCommandCopy)->isEnabled());
    QVERIFY(menu.Item(kCommandPaste)->isEnabled());

    edit.RunCommand(kCommandPaste);
    QCOMPARE(edit.toPlainText(), QStringLiteral("yapıştır"));
    edit.RunCommand(kCommandSelectAll);
    edit.UpdateMenuItems();
    QVERIFY(menu.Item(kCommandCut)->isEnabled());
    // Add to Filtered stays greyed here even with a selection.
    QVERIFY(!menu.Item(kCommandAddToFiltered)->isEnabled());
    edit.RunCommand(kCommandCut);
    QVERIFY(edit.toPlainText().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("yapıştır"));

    // The translation field is read-only: copy, never cut or paste.
    edit.setPlainText(QStringLiteral("çeviri"));
    edit.setReadOnly(true);
    edit.selectAll();
    edit.UpdateMenuItems();
    QVERIFY(menu.Item(kCommandCopy)->isEnabled());
    QVERIFY(!menu.Item(kCommandCut)->isEnabled());
    QVERIFY(!menu.Item(kCommandPaste)->isEnabled());
    // Running Cut on the read-only field leaves its text as it was.
    edit.RunCommand(kCommandCut);
    QCOMPARE(edit.toPlainText(), QStringLiteral("çeviri"));
  }
};

}  // namespace
}  // namespace quillon

// QTEST_MAIN creates the application object the widgets and the clipboard need.
QTEST_MAIN(quillon::InputEditTest)
#include "input_edit_test.moc"
