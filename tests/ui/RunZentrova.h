/*
 * Starts the program with the given arguments and waits up to the timeout, which is ten minutes by
 * default. It returns whether the program finished, its exit code and both output streams decoded
 * as UTF-8.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the real executable headless, as a user's shell would, and collects
// what it said.
struct ZentrovaRun {
    int exitCode = -1;
    bool finished = false;
    QString errors;
    QString output;
};

inline ZentrovaRun runZentrova(const QStringList& args,
                               QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                               const QString& program = QStringLiteral(ZENTROVA_EXE), int timeoutMs = 600000)
{
    QProcess p;
    // Without these variables the program has no display server to connect to.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    ZentrovaRun run;
    run.finished = p.waitForFinished(timeoutMs);
    if (!run.finished)
        p.kill(), p.waitForFinished();
    // A crash or a forced kill gives -1 instead of an exit code.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromUtf8(p.readAllStandardError());
    run.output = QString::fromUtf8(p.readAllStandardOutput());
    return run;
}
