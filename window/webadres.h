#pragma once

#include <QString>

// The address of the firm's copy of the page, on which links and QR codes
// are made: a setting kept across starts, or given for one start
// (--webadres). Empty while none is set.
QString webadres();
void bewaarWebadres(const QString &adres);
void webadresVoorDezeStart(const QString &adres);

// The line that says how to set one, where links are offered.
inline const char *const geenWebadres =
    "Koppeling en QR-code: stel eerst het webadres van de pagina in (Webadres\u2026), "
    "of start met --webadres URL.";
