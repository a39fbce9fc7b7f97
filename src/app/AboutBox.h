#pragma once

#include <QDialog>

namespace zentrova {

inline constexpr const char* kMakerName = "Veltmark";
inline constexpr const char* kProductName = "Zentrova";
inline constexpr const char* kVersion = "V3.0.1";
inline constexpr const char* kMakerEmail = "support@veltmark.example";
inline constexpr const char* kMakerWeb = "https://veltmark.example";

// The program's icon, maker, name and version, and how to reach the maker.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The two lines filled in before the box is shown.
    QString versionLine() const;
    QString contactLine() const;
};

} // namespace zentrova
