/*
 * Turns GNOME's text factor and a font DPI into one text scale, counting the factor once under X:
 * factor 1.25 at 144 DPI elsewhere gives 1.875.
 */
#include "desktop/text_scale.h"

#include <QStringView>

namespace ui {

namespace {

constexpr double kUsualDpi = 96.0;

} // namespace

double DesktopTextScale(double gnomeTextFactor, double logicalDpi, bool dpiCarriesGnomeFactor) {
    return (dpiCarriesGnomeFactor ? 1.0 : gnomeTextFactor) * logicalDpi / kUsualDpi;
}

bool DpiCarriesGnomeFactor(QStringView platformName) {
    return platformName == u"xcb";
}

double DpiCompensation(double logicalDpi) {
    return kUsualDpi / logicalDpi;
}

} // namespace ui
