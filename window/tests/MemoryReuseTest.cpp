// A large block freed and asked for again comes back without its pages faulting in anew: the
// window's layouts of a long text each take arrays of tens of megabytes.
#include <QTest>
#include <cstdlib>

#if defined(__GLIBC__)
#include <sys/resource.h>
#endif

#include "WindowTestSupport.h"

// AddressSanitizer's allocator stands in for glibc's, which the program tunes.
#if defined(__SANITIZE_ADDRESS__)
#define STUBWRIGHT_SANITIZER_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STUBWRIGHT_SANITIZER_ALLOCATOR
#endif
#endif

namespace {

constexpr size_t kPage = 4096;

// Writes one byte a page, which faults in every page the system has not given yet.
[[maybe_unused]] void TakeAndTouch(size_t bytes) {
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    QVERIFY(block);
    for (size_t at = 0; at < bytes; at += kPage) {
        block[at] = 1;
    }
    std::free(const_cast<char*>(block));
}

}  // namespace

class MemoryReuseTest : public QObject {
    Q_OBJECT

private slots:
    void largeFreedBlockIsReused_data();
    void largeFreedBlockIsReused();
};

void MemoryReuseTest::largeFreedBlockIsReused_data() {
    QTest::addColumn<int>("mebibytes");
    QTest::newRow("a mebibyte name's layout") << 64;
    QTest::newRow("100,000 parameters' layout") << 256;
}

void MemoryReuseTest::largeFreedBlockIsReused() {
#if defined(__GLIBC__) && !defined(STUBWRIGHT_SANITIZER_ALLOCATOR)
    QFETCH(int, mebibytes);
    const size_t bytes = static_cast<size_t>(mebibytes) << 20;
    TakeAndTouch(bytes);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    TakeAndTouch(bytes);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const long faults = after.ru_minflt - before.ru_minflt;
    QVERIFY2(faults < static_cast<long>(bytes / kPage / 10), qPrintable(QString::number(faults)));
#else
    QSKIP("glibc's allocator only, not a sanitizer's");
#endif
}

STUBWRIGHT_TEST_MAIN(MemoryReuseTest)
#include "MemoryReuseTest.moc"
