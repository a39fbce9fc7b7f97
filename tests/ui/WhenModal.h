#pragma once

#include <gtest/gtest.h>

#include <QApplication>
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
    auto* timer = makeChild<QTimer>(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && w->isActiveWindow()) {
            timer->deleteLater();
            timer->stop();
            act(w);
        } else if (++*tries > 500) {
            timer->deleteLater();
            timer->stop();
            ADD_FAILURE() << "no modal window appeared";
        }
    });
    timer->start(5);
}

} // namespace zentrova::test
