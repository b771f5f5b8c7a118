/*
 * Keeps the installation folder and its sub-folders in one registered instance. init must run
 * first: until then every path is empty, picturePathForWrite refuses every name, and
 * stripPicturePath returns paths unchanged. checkCompanions relies on the tree folder that init
 * sets.
 */
#include "AppPaths.h"

#include "SingletonRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

AppPaths &AppPaths::instance()
{
    return registeredInstance<AppPaths>([] { return new AppPaths; });
}

void AppPaths::init(const QString &folder)
{
    // Folders written on Windows arrive with backslashes.
    m_base = folder;
    // For example, "C:\data" becomes "C:/data/", so every sub-folder below can simply be appended.
    m_base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!m_base.endsWith(QLatin1Char('/')))
        m_base += QLatin1Char('/');

    m_pix = m_base + QStringLiteral("pix/");
    m_icons = m_base + QStringLiteral("icons/");
    m_backup = m_base + QStringLiteral("backup/");
    m_temp = m_base + QStringLiteral("temp/");
    m_html = m_base + QStringLiteral("html/");
    m_graphics = m_base + QStringLiteral("graphics/");
    // The graphics folder is not in the mkpath list below; making its temp sub-folder creates it
    // too.
    m_chartTemp = m_base + QStringLiteral("graphics/temp/");
    m_tree = m_base + QStringLiteral("tree/");
    m_templates = m_base + QStringLiteral("vorlagen/");
    m_pdf = m_base + QStringLiteral("pdf/");

    // A folder that cannot be made stays missing; the start-up checks report it.
    for (const QString *dir : {&m_pix, &m_icons, &m_backup, &m_temp, &m_html, &m_chartTemp, &m_tree,
                               &m_templates, &m_pdf})
        QDir().mkpath(*dir);

    m_chartProgram = true; // the chart viewer is part of the program
    m_pedigreeProgram = false;
}

void AppPaths::checkCompanions()
{
    const QFileInfo program(pedigreeProgram());
    // An empty tree folder gives false without testing a bare "baumquiek" relative to the working
    // directory.
    m_pedigreeProgram = !m_tree.isEmpty() && program.isFile() && program.isExecutable();
}

QString AppPaths::pedigreeProgram() const
{
    return m_tree + QStringLiteral("baumquiek");
}

QString AppPaths::picturePath(const QString &name) const
{
    if (name.isEmpty())
        return {};
    return m_pix + name;
}

bool AppPaths::isPlainPictureName(const QString &name)
{
    // Rejecting separators, "." and ".." keeps a written name inside the picture folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

Result<QString> AppPaths::picturePathForWrite(const QString &name) const
{
    if (!isPlainPictureName(name) || m_pix.isEmpty())
        return Error::user(QCoreApplication::translate("AppPaths", "Ungültiger Bildname: %1").arg(name));
    return m_pix + name;
}

QString AppPaths::stripPicturePath(const QString &path) const
{
    if (path.isEmpty())
        return {};
    QString name = path;
    if (!m_pix.isEmpty())
        name.remove(m_pix, Qt::CaseSensitive);
    return name;
}
