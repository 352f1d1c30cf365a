/*
 * Converts between stored templates and libfprint's prints. On the way in, each template is
 * unpacked and checked before libfprint deserialises it, and the candidate's number is attached to
 * the resulting print. On the way out, a scan is serialised together with its picture and
 * minutiae, and the number is read back from the print that matched. Both ways therefore depend on
 * the same key.
 */
#include "platform/fingerprint/sensor/Prints.h"

#include <algorithm>
#include <span>

namespace platform {

namespace {

constexpr char kNumberKey[] = "razozu-number";

// Checks one of the parallel arrays of a scan: columns 0 and 1 hold coordinates, column 2 the
// angles. An empty array passes.
bool isWithin(GVariant* minutiae, int column, int lowest, int highest) {
    g_autoptr(GVariant) array = g_variant_get_child_value(minutiae, column);
    gsize count = 0;
    const auto* values = static_cast<const gint32*>(g_variant_get_fixed_array(array, &count, sizeof(gint32)));
    return std::ranges::all_of(std::span(values, count),
                               [&](gint32 value) { return value >= lowest && value <= highest; });
}

// libfprint trusts what it is given: it aborts on a template that is too short, fails the whole search on
// one of another kind, and uses the angles as indexes.
bool isSound(const QByteArray& stored) {
    constexpr int kMinutiaeKind = 2;
    constexpr int kLargestSide = 5000;
    if (stored.size() <= 3 || !stored.startsWith("FP3")) return false;

    g_autoptr(GBytes) bytes = g_bytes_new(stored.constData() + 3, stored.size() - 3);
    // FALSE says that the bytes may not be in normal form. GLib then reads malformed parts as
    // default values, such as 0 or an empty array, which the checks below judge like any others.
    g_autoptr(GVariant) print =
        g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE("(issbymsmsia{sv}v)"), bytes, FALSE));
    gint32 kind = 0;
    g_autoptr(GVariant) data = nullptr;
    g_variant_get_child(print, 0, "i", &kind);
    // Counted from 0, the members are i, s, s, b, y, ms, ms, i, a{sv} and v, so the payload is
    // number 9. Its type must be checked before the loop may take it apart.
    g_variant_get_child(print, 9, "v", &data);
    if (kind != kMinutiaeKind || !g_variant_is_of_type(data, G_VARIANT_TYPE("(a(aiaiai))"))) return false;

    g_autoptr(GVariant) scans = g_variant_get_child_value(data, 0);
    for (gsize i = 0; i < g_variant_n_children(scans); ++i) {
        g_autoptr(GVariant) minutiae = g_variant_get_child_value(scans, i);
        if (!isWithin(minutiae, 0, 0, kLargestSide) || !isWithin(minutiae, 1, 0, kLargestSide) ||
            !isWithin(minutiae, 2, -180, 180)) {
            return false;
        }
    }
    return true;
}

void describePicture(FpImage* picture, RawImage& image) {
    image.width = static_cast<int>(fp_image_get_width(picture));
    image.height = static_cast<int>(fp_image_get_height(picture));
    // From pixels per millimetre to pixels per inch: 19.7 gives 500.38, rounded to 500.
    image.resolution = qRound(fp_image_get_ppmm(picture) * 25.4);
    gsize size = 0;
    const guchar* pixels = fp_image_get_data(picture, &size);
    image.pixels = QByteArray(reinterpret_cast<const char*>(pixels), static_cast<qsizetype>(size));

    GPtrArray* minutiae = fp_image_get_minutiae(picture);
    for (guint i = 0; minutiae && i < minutiae->len; ++i) {
        QPoint& point = image.minutiae.emplace_back();
        fp_minutia_get_coords(static_cast<FpMinutia*>(minutiae->pdata[i]), &point.rx(), &point.ry());
    }
}

}  // namespace

GPtrArray* loadGallery(const Candidates& candidates) {
    // The array releases its prints when it is freed itself.
    GPtrArray* gallery = g_ptr_array_new_with_free_func(g_object_unref);
    for (const auto& [number, stored] : candidates.asKeyValueRange()) {
        if (!isSound(stored)) continue;
        FpPrint* print =
            fp_print_deserialize(reinterpret_cast<const guchar*>(stored.constData()), stored.size(), nullptr);
        if (!print) continue;
        // The number is stored in the pointer itself, so there is nothing to free.
        g_object_set_data(G_OBJECT(print), kNumberKey, GINT_TO_POINTER(number));
        g_ptr_array_add(gallery, print);
    }
    return gallery;
}

RawImage describeScan(FpPrint* scanned, FpPrint* match) {
    RawImage image;
    g_autofree guchar* data = nullptr;
    gsize size = 0;
    // Without a scan, or if it cannot be serialised, the image goes back as constructed, even when
    // there is a match.
    if (!scanned || !fp_print_serialize(scanned, &data, &size, nullptr)) return image;
    image.print = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (match) image.match = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(match), kNumberKey));
    if (FpImage* picture = fp_print_get_image(scanned)) describePicture(picture, image);
    return image;
}

}  // namespace platform
