#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

#include "dialogs/FieldExchange.h"

class QVBoxLayout;

namespace zentrova {

// A small fixed-size dialog with an explanation at the top, the caller's
// fields below it and OK / Cancel. OK asks `check` first: a refusal is told
// and the faulty field (bound by its control id) gets the focus again.
class MeasureDialog : public QDialog {
    Q_OBJECT

public:
    MeasureDialog(const QString& caption, const QString& explanation, QWidget* parent);

    QVBoxLayout* body() const { return bodyLayout; }
    void bindControl(int id, QWidget* widget) { controls[id] = widget; }
    QWidget* control(int id) const;
    // Called at OK; returns the refusal, or nothing after storing the values.
    void setCheck(std::function<std::optional<Refusal>()> check) { checkValues = std::move(check); }

    void accept() override;

private:
    QVBoxLayout* bodyLayout;
    std::map<int, QWidget*> controls;
    std::function<std::optional<Refusal>()> checkValues;
};

} // namespace zentrova
