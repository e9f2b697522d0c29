// Single-line fields take text of any length and never hold a line break: pasted text is cut at
// its first line break, and long names reach both generated texts whole.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "Generate.h"
#include "KeyInput.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

using stubwright::Control;
using testsupport::Find;
using testsupport::Type;

// Pastes through the real clipboard and the Ctrl+V key, then reads the text back from the field
// that has the focus, from the parameter table or from the generated texts. Each row gets a new,
// active window, since the key reaches whichever field has the focus there. The long-text tests
// press Create and compare the output fields with what the generators return for the same
// description, so a field that shortened its text would show up as a difference.
class SingleLineFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
    }
    void cleanup() { delete window_; }

    void pasteIsCutAtTheFirstLineBreak_data();
    void pasteIsCutAtTheFirstLineBreak();
    void longNameReachesBothTextsWhole();
    void longDeclarationIsHeldWhole();

private:
    void Paste(QWidget* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        // The key goes to the window, not to the field, and so follows the normal route for
        // shortcuts to the focused widget. The caller must have given the field the focus.
        QTest::keyClick(field->window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    }
    // The method of the description the window now holds, as the generators write it.
    std::string Generated(bool skeleton) const {
        const stubwright::MethodDescription method = stubwright::ReadDescription(*window_);
        return skeleton ? stubwright::GenerateSkeleton(method)
                        : stubwright::GenerateDeclaration(method);
    }

    TFormStubwright* window_ = nullptr;
};

void SingleLineFieldsTest::pasteIsCutAtTheFirstLineBreak_data() {
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");  // typed before the paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("a whole line into Name") << "MethodName" << "" << "Sum\n" << "Sum";
    // {End} puts the caret behind the "TForm1" that a new window holds, so the paste is appended
    // to it.
    QTest::newRow("CR LF into Form") << "TForm" << "{End}" << "Foo\r\nBar" << "TForm1Foo";
    QTest::newRow("into the return box") << "MethodReturn" << "" << "Foo\r\nBar" << "Foo";
    QTest::newRow("CR alone") << "MethodName" << "" << "A\rB" << "A";
    // {Left} puts the caret between a and b. X goes in there, the break and Y are dropped, and the
    // b behind the caret stays.
    QTest::newRow("in the middle, the rest stays") << "MethodName" << "ab{Left}" << "X\nY"
                                                   << "aXb";
    QTest::newRow("a break first pastes nothing") << "MethodName" << "ab" << "\nY" << "ab";
    QTest::newRow("into the declaration field") << "MethodDeclaration" << "" << "x\ny" << "x";
    QTest::newRow("into a grid cell") << "MethodParameters" << "{Left}{F2}" << "A\r\nB" << "A";
    // clang-format on
}

void SingleLineFieldsTest::pasteIsCutAtTheFirstLineBreak() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    // The declaration field is on the Result page and cannot take the focus while that page is
    // hidden.
    if (field == "MethodDeclaration") {
        window_->ShowPage(stubwright::Page::Result);
    }
    QWidget* control = Find<QWidget>(window_, qPrintable(field));
    control->setFocus();
    Type(control, keys);
    Paste(control, pasted);

    // The focus may have moved on from the control: {F2} opens an editor inside the grid, and that
    // editor receives the paste. For a combo box the text is in its line edit.
    QWidget* focus = QApplication::focusWidget();
    auto* box = qobject_cast<QComboBox*>(focus);
    QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(focus);
    QVERIFY(edit);
    QCOMPARE(edit->text(), text);
    if (field == "MethodParameters") {
        // The table already has the text while the cell's editor is still open.
        QCOMPARE(window_->Parameters().Name(1), text.toStdString());
    }
}

void SingleLineFieldsTest::longNameReachesBothTextsWhole() {
    // A mebibyte of ASCII, Cyrillic and emoji, none of it cut inside a surrogate pair.
    QString name;
    // Whole pieces of 11 UTF-16 units are added, so the loop ends at 95326 pieces, 1048586 units,
    // with the last emoji complete.
    while (name.size() < (1 << 20)) {
        name += QStringLiteral("Name_Имя_\U0001F600");
    }
    auto* field = Find<QLineEdit>(window_, "MethodName");
    field->setFocus();
    Paste(field, name);
    QCOMPARE(field->text().size(), name.size());
    QCOMPARE(field->text(), name);

    // A procedure needs no return type, so Create runs through without a message box.
    window_->SelectKind(stubwright::kProcedureItem);
    window_->ButtonCreateClick();
    const std::string declaration = window_->Text(Control::MethodDeclaration);
    QCOMPARE(declaration, Generated(false));
    QCOMPARE(declaration, "procedure " + name.toStdString() + ";");
    QCOMPARE(window_->Text(Control::MethodCode), Generated(true));
}

void SingleLineFieldsTest::longDeclarationIsHeldWhole() {
    std::vector<stubwright::Parameter> parameters;
    for (int i = 0; i < 3000; ++i) {
        parameters.push_back({"Param" + std::to_string(i), "Integer"});
    }
    window_->Parameters() = stubwright::ParameterTable(parameters);
    window_->SelectKind(stubwright::kFunctionItem);
    window_->SetText(Control::MethodName, "Sum");
    window_->SetText(Control::MethodReturn, "Integer");
    window_->ButtonCreateClick();
    const std::string declaration = window_->Text(Control::MethodDeclaration);
    // Each parameter takes at least 16 characters, as in "Param0:Integer; ", so 3000 of them make
    // 48000 or more.
    QVERIFY(declaration.size() > 32767);
    QCOMPARE(declaration, Generated(false));
    const std::string skeleton = window_->Text(Control::MethodCode);
    // The skeleton's first line is the declaration with "TForm1." before the name, so "function "
    // is taken off the declaration and put back with the class.
    QCOMPARE(skeleton.substr(0, skeleton.find("\r\n")),
             "function TForm1." + declaration.substr(std::string("function ").size()));
}

STUBWRIGHT_TEST_MAIN(SingleLineFieldsTest)
#include "SingleLineFieldsTest.moc"
