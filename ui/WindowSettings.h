#pragma once

// What the window remembers between sessions: Live mode, the zoom, the recent
// scripts and levels and the folders last used. Kept in a QSettings store
// that the caller chooses (the user's own, or a scratch file in tests).

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

class WindowSettings {
public:
    static constexpr int RecentCount = 8;

    explicit WindowSettings(QSettings& store) : store_(store) {}

    bool liveMode() const;
    void setLiveMode(bool on);

    // Pixels per cell as last chosen, when there is a choice; the window keeps
    // it within what it offers.
    std::optional<int> zoom() const;
    void setZoom(int pixelsPerCell);

    // Newest first, at most RecentCount, each path once.
    QStringList recentScripts() const;
    void addRecentScript(const QString& path);
    QStringList recentLevels() const;
    void addRecentLevel(const QString& path);

    // The script and the level last opened or saved: their folders are where
    // the next dialogs start.
    QString lastScript() const;
    QString lastLevel() const;

    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

private:
    QStringList recent(const QString& key) const;
    void addRecent(const QString& key, const QString& path);

    QSettings& store_;
};
