#include "platform/Digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace plat {

std::string Sha256Hex(const std::string& bytes) {
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string RandomHex(int count) {
    QByteArray raw(count > 0 ? count : 0, '\0');
    for (auto& b : raw) b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return raw.toHex().toStdString();
}

}  // namespace plat
