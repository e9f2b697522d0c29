// The code field wraps every line at its right edge on screen only. A line that runs long without a
// place to break is laid out wrapping anywhere, which takes time in its length, not its square;
// other lines keep their words whole.
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "Generate.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

using stubwright::Control;
using testsupport::Find;

namespace {

std::string Repeated(const std::string& piece, int times, const std::string& joint = "") {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += (i > 0 ? joint : "") + piece;
    }
    return text;
}

}  // namespace

class CodeFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
        code_ = Find<QPlainTextEdit>(window_, "MethodCode");
    }
    void cleanup() { delete window_; }

    void createdTextIsWrappedOnScreenOnly_data();
    void createdTextIsWrappedOnScreenOnly();
    void longRunTypedIntoTheFieldIsWrappedAnywhere();

private:
    // Lays out every line as the field shows it; true when all of them wrap anywhere.
    bool LaidOutWrappingAnywhere() const;
    // Every screen line fits the field; wrapped at words, each ends where a line may break, and
    // wrapped anywhere, each but a line's last is filled to the edge.
    void CheckScreenLines(bool anywhere) const;

    TFormStubwright* window_ = nullptr;
    QPlainTextEdit* code_ = nullptr;
};

bool CodeFieldTest::LaidOutWrappingAnywhere() const {
    bool anywhere = true;
    for (QTextBlock block = code_->document()->firstBlock(); block.isValid();
         block = block.next()) {
        code_->document()->documentLayout()->blockBoundingRect(block);
        anywhere = anywhere && block.layout()->textOption().wrapMode() == QTextOption::WrapAnywhere;
    }
    return anywhere;
}

void CodeFieldTest::CheckScreenLines(bool anywhere) const {
    const qreal width = code_->viewport()->width();
    const qreal widestCharacter = code_->fontMetrics().maxWidth();
    for (QTextBlock block = code_->document()->firstBlock(); block.isValid();
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, block.text());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QVERIFY(line.naturalTextWidth() <= width);
            if (i + 1 == layout->lineCount()) {
                continue;
            }
            if (anywhere) {
                QVERIFY(line.naturalTextWidth() > width - 2 * widestCharacter);
            } else {
                breaks.setPosition(line.textStart() + line.textLength());
                QVERIFY2(breaks.isAtBoundary(), qPrintable(block.text().mid(line.textStart(), 80)));
            }
        }
    }
}

void CodeFieldTest::createdTextIsWrappedOnScreenOnly_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("type");  // of each parameter
    QTest::addColumn<int>("parameters");
    QTest::addColumn<bool>("anywhere");
    const std::string letters = Repeated("Calculate", 2500);
    const std::string joinedByNoBreakSpaces = Repeated("Calculate", 2500, "\u202F");
    // clang-format off
    QTest::newRow("short words") << std::string("Sum") << std::string("Integer") << 20 << false;
    QTest::newRow("10,000 parameters") << std::string("Sum") << std::string("Integer") << 10000
                                       << false;
    QTest::newRow("a name without a break") << letters << std::string("Integer") << 1 << true;
    QTest::newRow("a name joined by no-break spaces") << joinedByNoBreakSpaces
                                                      << std::string("Integer") << 1 << true;
    QTest::newRow("a type without a break") << std::string("Sum") << letters << 1 << true;
    // Characters the document's plain text would change, kept as they were written.
    QTest::newRow("a no-break space") << std::string("Sum\u00A0It") << std::string("Integer")
                                      << 1 << false;
    QTest::newRow("a line separator") << std::string("Sum\u2028It") << std::string("Integer")
                                      << 1 << false;
    // clang-format on
}

void CodeFieldTest::createdTextIsWrappedOnScreenOnly() {
    QFETCH(std::string, name);
    QFETCH(std::string, type);
    QFETCH(int, parameters);
    QFETCH(bool, anywhere);
    std::vector<stubwright::Parameter> entries;
    for (int i = 0; i < parameters; ++i) {
        entries.push_back({"Param" + std::to_string(i), type});
    }
    window_->Parameters() = stubwright::ParameterTable(entries);
    window_->SelectKind(stubwright::kProcedureItem);
    window_->SetText(Control::MethodName, name);
    window_->ButtonCreateClick();
    QCoreApplication::processEvents();

    QCOMPARE(window_->Text(Control::MethodCode),
             stubwright::GenerateSkeleton(stubwright::ReadDescription(*window_)));
    QCOMPARE(code_->document()->blockCount(), 8);
    QCOMPARE(LaidOutWrappingAnywhere(), anywhere);
    CheckScreenLines(anywhere);
}

// The user's own paste in a line of its own; the next Create's text has words again.
void CodeFieldTest::longRunTypedIntoTheFieldIsWrappedAnywhere() {
    window_->ShowPage(stubwright::Page::Result);
    window_->SetText(Control::MethodCode, "begin\r\nend;\r\n");
    QTextCursor cursor(code_->document()->lastBlock());
    cursor.insertText(QString(20000, QLatin1Char('x')));
    QVERIFY(LaidOutWrappingAnywhere());
    CheckScreenLines(true);
    QCOMPARE(window_->Text(Control::MethodCode), "begin\r\nend;\r\n" + std::string(20000, 'x'));

    window_->SetText(Control::MethodCode, "begin\r\n    Sum(A, B);\r\nend;\r\n");
    QVERIFY(!LaidOutWrappingAnywhere());
}

STUBWRIGHT_TEST_MAIN(CodeFieldTest)
#include "CodeFieldTest.moc"
