#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

#include "dialogs/qt/QtMake.h"

namespace zentrova::test {

// Acts on the next modal window of type T once it is the active window: before
// that, keys still go to the window beneath it.
template <class T>
void whenModal(std::function<void(T*)> act)
{
    // A loaded machine can take seconds to show and activate a window, so the
    // watch lasts long; when it gives up it closes the window it waited for,
    // so a test fails instead of hanging on a dialog nobody answers.
    auto* timer = makeChild<QTimer>(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && w->isActiveWindow()) {
            timer->deleteLater();
            timer->stop();
            act(w);
        } else if (clock->elapsed() > 60000) {
            timer->deleteLater();
            timer->stop();
            ADD_FAILURE() << "no modal window appeared";
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        } else if (w) {
            w->activateWindow();
        }
    });
    timer->start(5);
}

} // namespace zentrova::test
