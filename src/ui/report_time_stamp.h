#pragma once

#include <QDateTime>
#include <QLocale>
#include <string>

namespace brenvale {

// The report's time stamp: the date in the locale's short format and the time in its long
// format.
std::string ReportTimeStamp(const QDateTime& when, const QLocale& locale);

}  // namespace brenvale
