#pragma once

#include <QString>

#include <functional>

#include "document/DocumentCommands.h"

class QWidget;

namespace zentrova {

class DocumentModel;

// What the document commands ask of the window: repaints, the measure
// dialogs, the desktop's file opener, and export.
class QtCommandHost : public CommandHost {
public:
    QtCommandHost(DocumentModel& model, QWidget& window) : model(model), window(window) {}

    // The views' repaint; nothing until the window has its view.
    void setRepaint(std::function<void()> repaint) { repaintViews = std::move(repaint); }
    // The saved document's file, empty while untitled: Export suggests its name.
    void setDocumentPath(const QString& path) { documentPath = path; }

    void updateAllViews() override;
    bool runGridSettings(float& value, const std::string& unitName) override;
    bool runPageSetup(std::string& sizeName, float& width, float& height, int& pages, std::string& language) override;
    bool runUnits(int& unitIndex) override;
    OpenResult openWithDesktop(const std::string& file) override;
    std::string helpFilePath() override;
    void exportPages() override;
    void copyImage() override;

private:
    DocumentModel& model;
    QWidget& window;
    std::function<void()> repaintViews;
    QString documentPath;
};

} // namespace zentrova
