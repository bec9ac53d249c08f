/*
 * Joins a date and a time with one space and returns them as UTF-8.
 */
#include "ui/report_time_stamp.h"

namespace brenvale {

std::string ReportTimeStamp(const QDateTime& when, const QLocale& locale) {
    return (locale.toString(when.date(), QLocale::ShortFormat) + " " +
            locale.toString(when.time(), QLocale::LongFormat))
        .toStdString();
}

}  // namespace brenvale
