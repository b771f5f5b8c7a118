/*
 * Gives each address test a StoreCore of its own over a temporary folder, the AddressRows on that
 * core, and the StoreAddresses group built from both. A recording reporter and the default species
 * "3" are set before any test body runs. person() and origin() build filled records that take an
 * optional mail and web address.
 */
#pragma once

#include "StoreAddresses.h"
#include "StoreFixture.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"

#include <QTemporaryDir>

// The address group on a core of its own over a temporary folder, without the facade.
class AddressTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The reporter is set first so that the warnings about cut values, which the tests count,
        // are recorded.
        m_core.setReporter(&m_reporter);
        m_core.setDefaultSpecies(QStringLiteral("3"));
    }

    // Rows of one of the core's tables as python3-dbfread reads the file now.
    QStringList onDisk(const QString &table, const QStringList &fields) const
    {
        return dbfRows(table, fields, m_dir.path());
    }

    static ADRESSE_ person(const QString &designation, const QString &mail = QString(),
                           const QString &http = QString())
    {
        ADRESSE_ a;
        a.bez = designation;
        a.vorname = QStringLiteral("Eva");
        a.nachname = QStringLiteral("Stein");
        a.strasse = QStringLiteral("Weg 1");
        a.plz = QStringLiteral("12345");
        a.ort = QStringLiteral("Au");
        a.mail = mail;
        a.http = http;
        return a;
    }

    static HERKUNFT_ origin(const QString &designation, const QString &mail = QString(),
                            const QString &http = QString())
    {
        HERKUNFT_ o;
        o.bez = designation;
        o.nachname = QStringLiteral("Huber");
        o.clan = QStringLiteral("vom Bach");
        o.mail = mail;
        o.http = http;
        return o;
    }

    // The members are constructed in the order they are declared, so each one is built from the
    // one above it; reordering them would pass a folder path or core that has not been constructed
    // yet.
    QTemporaryDir m_dir;
    StoreCore m_core{m_dir.path()};
    AddressRows m_addresses{m_core};
    StoreAddresses m_group{m_core, m_addresses};
};
