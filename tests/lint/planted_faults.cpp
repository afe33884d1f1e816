// Faults planted for scripts/lint --self-test, each marked on its line with the check that must
// report it there; an unmarked line must give no finding. This file is linted, never built.
#include <QObject>
#include <QString>

class Unmarked : public QObject // lint-expects: clazy-missing-qobject-macro
{
public:
    using QObject::QObject;
};

class Marked : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class Excused : public QObject // clazy:exclude=missing-qobject-macro kept with a reason, so no finding
{
public:
    using QObject::QObject;
};

int Length(QString text) // lint-expects: performance-unnecessary-value-param
{
    return int(text.size());
}

int Width(QString text) // NOLINT(performance-unnecessary-value-param) kept with a reason, so no finding
{
    return int(text.size());
}

int Height(QString text) // NOLINT lint-expects: keep-without-reason
{
    return int(text.size());
}
