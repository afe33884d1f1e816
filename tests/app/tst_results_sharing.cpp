#include <QtTest>
class TestResultsSharing : public QObject { Q_OBJECT };
QTEST_MAIN(TestResultsSharing)
#include "tst_results_sharing.moc"
