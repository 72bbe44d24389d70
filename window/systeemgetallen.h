#pragma once

#include "invoergetallen.h"

#include <QLocale>
#include <QString>

#include <string>

// Numbers as the user types them on the desktop: read and written by the
// toolkit in the user's own regional format.
class SysteemGetallen final : public regels::Getallen
{
  public:
    explicit SysteemGetallen(const QLocale &taal = QLocale::system());
    // Anything that is not a finite number, "inf" and "nan" included, gives nothing.
    std::optional<double> lees(const std::string &tekst) const override;
    // Without digit grouping, so that lees() reads it back as the same number.
    std::string schrijf(double getal) const override;
    std::string schrijfVolledig(double getal) const override;

  private:
    QLocale m_taal;
};

// The rules speak UTF-8; the controls QString.
inline QString alsQString(const std::string &tekst)
{
    return QString::fromStdString(tekst);
}

inline std::string alsTekst(const QString &tekst)
{
    return tekst.toStdString();
}
