#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// A valid exchange file changed at random: bytes flipped, pieces put in,
// pieces cut out or doubled, the file cut short.
QByteArray mutatedExchange(const QByteArray &valid, QRandomGenerator &random, const QList<QByteArray> &pieces);
