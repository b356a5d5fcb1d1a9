// InputComboBox: what a paste may bring in, the shared menu's item states
// and commands, and the language's alignment made in place.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "engine/headword_index.h"
#include "input/input_combo_box.h"
#include "input/pasted_text.h"
#include "controls/context_menu.h"
#include "ui/interface_language.h"

namespace quillon {
namespace {

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

class InputComboBoxTest : public QObject {
  Q_OBJECT

 private:
  struct Field {
    ContextMenu menu;
    InputComboBox combo;
    Field() {
      RebuildContextMenu(&menu, 1, QApplication::font());
      combo.SetContextMenu(&menu);
      combo.EnableContextMenu(true);
      combo.SetLanguage(1);
    }
  };

 private slots:
  void fitPastedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("word") << QStringLiteral("apple") << 255 << QStringLiteral("apple");
    QTest::newRow("lines") << QStringLiteral("good\nmorning\r\nfriend\r") << 255 << QStringLiteral("good morning friend ");
    QTest::newRow("tab") << QStringLiteral("a\tb") << 255 << QStringLiteral("a b");
    QTest::newRow("controls") << QStringLiteral("a\x01\x1b[0m\x7f" "b\u0085c") << 255 << QStringLiteral("a[0mbc");
    QTest::newRow("nul") << QString::fromUtf16(u"ab\0cd", 5) << 255 << QStringLiteral("abcd");
    QTest::newRow("cut") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
    QTest::newRow("no room") << QStringLiteral("abc") << 0 << QString();
    QTest::newRow("negative room") << QStringLiteral("abc") << -5 << QString();
    QTest::newRow("cyrillic stays") << QStringLiteral("слово") << 255 << QStringLiteral("слово");
    QTest::newRow("emoji") << QStringLiteral("a😀b") << 255 << QStringLiteral("a😀b");
    QTest::newRow("emoji at the edge") << QStringLiteral("ab😀") << 3 << QStringLiteral("ab");
    QTest::newRow("emoji fits") << QStringLiteral("ab😀c") << 4 << QStringLiteral("ab😀");
    QTest::newRow("lone high half") << QString::fromUtf16(u"a\xd83d" "b", 3) << 255 << QStringLiteral("ab");
    QTest::newRow("lone low half") << QString::fromUtf16(u"a\xde00" "b", 3) << 255 << QStringLiteral("ab");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << 255 << QStringLiteral("a b");
  }

  void fitPastedText() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QTEST(FitPastedText(text, room), "fitted");
  }

  void megabytesAreCutToTheField() {
    QString huge(4 * 1024 * 1024, QLatin1Char('x'));
    huge[100] = QLatin1Char('\n');
    const QString fitted = FitPastedText(huge, kMaxHeadwordLength);
    QCOMPARE(fitted.size(), kMaxHeadwordLength);
    QCOMPARE(fitted.at(100), QLatin1Char(' '));
  }

  void hostilePastesAreShownFittedAndLookedUp_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("megabytes") << QString(3 * 1024 * 1024, QLatin1Char('q')) << QString(kMaxHeadwordLength, QLatin1Char('q'));
    QTest::newRow("controls") << QStringLiteral("ap\x02ple\n") << QStringLiteral("apple ");
    QTest::newRow("emoji") << QStringLiteral("😀😀") << QStringLiteral("😀😀");
    QTest::newRow("cyrillic") << QStringLiteral("яблоко") << QStringLiteral("яблоко");
  }

  void hostilePastesAreShownFittedAndLookedUp() {
    QFETCH(QString, clipboard);
    Field field;
    QSignalSpy edited(field.combo.lineEdit(), &QLineEdit::textEdited);
    SetClipboardText(clipboard);
    field.combo.RunCommand(kCommandPaste);
    QTEST(field.combo.currentText(), "shown");
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), field.combo.currentText());
  }

  void pasteFillsOnlyTheRoomLeft() {
    Field field;
    field.combo.setEditText(QString(250, QLatin1Char('a')));
    field.combo.lineEdit()->setSelection(0, 2);  // replaced by the paste
    SetClipboardText(QStringLiteral("0123456789"));
    field.combo.RunCommand(kCommandPaste);
    QCOMPARE(field.combo.currentText().size(), kMaxHeadwordLength);
    QVERIFY(field.combo.currentText().startsWith(QStringLiteral("0123456a")));
  }

  void keyboardPasteIsFittedToo() {
    Field field;
    field.combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field.combo));
    SetClipboardText(QStringLiteral("one\ntwo\x07"));
    QSignalSpy edited(field.combo.lineEdit(), &QLineEdit::textEdited);
    QTest::keySequence(field.combo.lineEdit(), QKeySequence::Paste);
    QCOMPARE(field.combo.currentText(), QStringLiteral("one two"));
    QCOMPARE(edited.count(), 1);
  }

  void menuItemStates() {
    Field field;
    SetClipboardText(QStringLiteral("x"));
    field.combo.UpdateMenuItems();
    // An empty field offers Paste alone.
    QVERIFY(!field.menu.Item(kCommandAddToFiltered)->isEnabled());
    QVERIFY(!field.menu.Item(kCommandCut)->isEnabled());
    QVERIFY(!field.menu.Item(kCommandCopy)->isEnabled());
    QVERIFY(field.menu.Item(kCommandPaste)->isEnabled());
    QVERIFY(!field.menu.Item(kCommandSelectAll)->isEnabled());

    field.combo.setEditText(QStringLiteral("apple"));
    field.combo.lineEdit()->setSelection(1, 2);
    QGuiApplication::clipboard()->clear();
    field.combo.UpdateMenuItems();
    QVERIFY(!field.menu.Item(kCommandAddToFiltered)->isEnabled());
    QVERIFY(field.menu.Item(kCommandCut)->isEnabled());
    QVERIFY(field.menu.Item(kCommandCopy)->isEnabled());
    QVERIFY(!field.menu.Item(kCommandPaste)->isEnabled());
    QVERIFY(field.menu.Item(kCommandSelectAll)->isEnabled());
  }

  void copyCutAndSelectAll() {
    Field field;
    field.combo.setEditText(QStringLiteral("apple"));
    field.combo.lineEdit()->setSelection(1, 3);
    field.combo.RunCommand(kCommandCopy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ppl"));
    QCOMPARE(field.combo.currentText(), QStringLiteral("apple"));

    QSignalSpy edited(field.combo.lineEdit(), &QLineEdit::textEdited);
    field.combo.lineEdit()->setSelection(0, 2);
    field.combo.RunCommand(kCommandCut);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ap"));
    QCOMPARE(field.combo.currentText(), QStringLiteral("ple"));
    QCOMPARE(edited.count(), 1);

    field.combo.RunCommand(kCommandSelectAll);
    QCOMPARE(field.combo.lineEdit()->selectedText(), QStringLiteral("ple"));
    field.combo.RunCommand(kCommandAddToFiltered);  // not this field's
    QCOMPARE(field.combo.currentText(), QStringLiteral("ple"));
  }

  void theMenuOpensOnlyWhenEnabled() {
    Field field;
    field.combo.setEditText(QStringLiteral("apple"));
    field.combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field.combo));
    int shown = 0;
    // Choose the last item (Select all) from the open menu.
    auto choose_last = [&shown] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        ++shown;
        QTest::keyClick(popup, Qt::Key_Up);
        QTest::keyClick(popup, Qt::Key_Return);
      }
    };
    QTimer::singleShot(50, choose_last);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.combo.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field.combo.lineEdit(), &event);
    QCOMPARE(shown, 1);
    QCOMPARE(field.combo.lineEdit()->selectedText(), QStringLiteral("apple"));

    field.combo.EnableContextMenu(false);
    field.combo.lineEdit()->deselect();
    QApplication::sendEvent(field.combo.lineEdit(), &event);  // returns at once: no menu
    QCOMPARE(shown, 1);
    QVERIFY(!field.combo.lineEdit()->hasSelectedText());
  }

  void languageChangesAlignmentInPlace() {
    Field field;
    QLineEdit* edit = field.combo.lineEdit();
    QTest::keyClicks(edit, QStringLiteral("word"));
    field.combo.SetLanguage(6);
    QCOMPARE(field.combo.lineEdit(), edit);
    QVERIFY(edit->alignment() & Qt::AlignRight);
    QCOMPARE(edit->text(), QStringLiteral("word"));
    QVERIFY(edit->isUndoAvailable());
    field.combo.SetLanguage(11);
    QVERIFY(edit->alignment() & Qt::AlignLeft);
    edit->undo();
    QVERIFY(edit->text().size() < 4);  // the typing before the change is undone
  }
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::InputComboBoxTest)
#include "input_combo_box_test.moc"
