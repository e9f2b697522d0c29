// The configure check of the maker's site against the parse the program applies before opening it.
#include <QProcess>
#include <QTest>
#include <QUrl>

// Runs the configure script once for each address and demands the same verdict as QUrl gives. The
// data slot supplies just the addresses; the expected answer is worked out in the test from a
// strict parse, so the table holds no verdicts that could drift from Qt's. A difference in either
// direction fails: an address the script lets through but the link cannot open, or one the link
// could open but the script refuses.
class SiteSettingTest : public QObject {
    Q_OBJECT

private slots:
    void configurationAcceptsWhatTheLinkCanOpen_data() {
        QTest::addColumn<QString>("site");
        // The addresses go part by part: scheme and host spelling, user name and password, port,
        // bracketed IP hosts, then characters and percent escapes in path, query and fragment, and
        // last other schemes and the empty string. Many come in pairs around a limit, such as port
        // 65535 beside 65536, or eight groups in brackets beside nine. When the script gains a
        // rule, add an address on both sides of it.
        const char* sites[] = {"https://stubwright.example/",
                               "HtTpS://A.Example",
                               "http://a.example./x?y=1#z",
                               "https://a_b.example/",
                               "https://a--b.example/",
                               "https://-a.example/",
                               "https://a-.example/",
                               "https://a..b/",
                               "https://.a/",
                               "https://a!b.example/",
                               "https://a%41.example/",
                               "https://user:pw@a.example:8080/p",
                               "https://u!$&'()*+,;=~._-:p:w@a/",
                               "https://us[er@a/",
                               "https://us@er@a/",
                               "https://@a/",
                               "https://u@/",
                               "https://:80/",
                               "https:a.example",
                               "https:///a",
                               "https://",
                               "https://a.example:65535/",
                               "https://a.example:65536/",
                               "https://a:00000000080/",
                               "https://a:99999999999/",
                               "https://a.example:/",
                               "https://a:+80/",
                               "https://a:80:90/",
                               "https://[::1]/",
                               "https://[::1]:80/",
                               "https://[1:2:3:4:5:6:7:8]/",
                               "https://[1:2:3:4:5:6:7:8:9]/",
                               "https://[1::2::3]/",
                               "https://[::ffff:1.2.3.4]/",
                               "https://[::1%25eth0]/",
                               "https://[::1%25]/",
                               "https://[v1.x:y]/",
                               "https://[V1.x]/",
                               "https://[v1a.x]/",
                               "https://[zz]/",
                               "https://[::1]x/",
                               "https://[::1",
                               "https://a/{x}|y",
                               "https://a/b^c",
                               "https://a/b`c",
                               "https://a/b\\c",
                               "https://a/b\"c",
                               "https://a/<b>",
                               "https://a/b?c|d",
                               "https://a/b#c{d",
                               "https://a/b[x]?q=[y]#f[z]",
                               "https://a/~!$&'()*+,;=:@",
                               "https://a/p?q#f#g?h",
                               "https://a/%zz",
                               "https://a/%4",
                               "https://a/%41%2f",
                               "https://a/b?x=%",
                               "https://a/b#%g0",
                               "https://a/b c",
                               "https://a/x\ty",
                               "https://a/x\x7fy",
                               "https://a/x\ny",
                               "ftp://a.example",
                               "javascript:alert(1)",
                               "file:///etc/passwd",
                               "http+x://a/",
                               ""};
        for (const char* site : sites) {
            // The address is also the row's name, so a failure report says which one it was.
            QTest::newRow(site) << QString::fromLatin1(site);
        }
    }

    void configurationAcceptsWhatTheLinkCanOpen() {
        QFETCH(QString, site);
        // As the site link parses the address; an http address without a host opens nothing.
        const QUrl url(site, QUrl::StrictMode);
        const bool linkOpens = url.isValid() &&
                               (url.scheme() == "http" || url.scheme() == "https") &&
                               !url.host().isEmpty();
        QProcess cmake;
        // CMake wants -D before -P, or the script would run without SITE. The arguments go to the
        // process as a list with no shell between, so quotes, backslashes, spaces and line breaks
        // in an address arrive unchanged.
        cmake.start(STUBWRIGHT_CMAKE, {"-DSITE=" + site, "-P", STUBWRIGHT_SITE_SETTING});
        QVERIFY(cmake.waitForFinished(30000));
        // The exit code means something only after a normal exit, so a CMake that crashed counts
        // as not configured.
        const bool configured = cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
        // The script's own error text is the failure message, which tells why an address was
        // refused.
        QVERIFY2(configured == linkOpens, cmake.readAllStandardError().constData());
    }
};

// QUrl and QProcess need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(SiteSettingTest)
#include "SiteSettingTest.moc"
