#pragma once

#include "Result.h"

#include <QString>

// The installation (data) folder and its fixed sub-folders, each ending in "/".
// Pictures are stored in the tables by their name relative to the picture folder.
class AppPaths
{
public:
    static AppPaths &instance();

    // Sets every folder from the installation folder ("\" is read as a
    // separator) and creates the folders that are missing.
    void init(const QString &folder);
    // The pedigree companion counts as present only as an executable tree/baumquiek.
    void checkCompanions();

    // Picture folder + name for reading a stored name; empty for an empty name.
    QString picturePath(const QString &name) const;
    // The same, for writing, copying or deleting: refuses any name that could
    // leave the picture folder (separators, "." or "..") or is empty.
    Result<QString> picturePathForWrite(const QString &name) const;
    static bool isPlainPictureName(const QString &name);
    // A full picture path back to its stored name.
    QString stripPicturePath(const QString &path) const;

    const QString &basePath() const { return m_base; }
    const QString &pixDir() const { return m_pix; }
    const QString &iconsDir() const { return m_icons; }
    const QString &backupDir() const { return m_backup; }
    const QString &tempDir() const { return m_temp; }
    const QString &htmlDir() const { return m_html; }
    const QString &graphicsDir() const { return m_graphics; }
    const QString &chartTempDir() const { return m_chartTemp; }
    const QString &treeDir() const { return m_tree; }
    const QString &templatesDir() const { return m_templates; }
    const QString &pdfDir() const { return m_pdf; }

    bool chartProgramPresent() const { return m_chartProgram; }
    bool pedigreeProgramPresent() const { return m_pedigreeProgram; }
    QString pedigreeProgram() const; // tree folder + "baumquiek"

private:
    AppPaths() = default;

    QString m_base;
    QString m_pix;
    QString m_icons;
    QString m_backup;
    QString m_temp;
    QString m_html;
    QString m_graphics;
    QString m_chartTemp;
    QString m_tree;
    QString m_templates;
    QString m_pdf;
    bool m_chartProgram = false;
    bool m_pedigreeProgram = false;
};
