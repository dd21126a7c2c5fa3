/*
 * Keeps the process's fonts and the Pango context that lays text out with them. Loading a list or
 * registering a font records files by family and drops the context. The next request for a
 * typeface or for the context opens the recorded files in a fresh Fontconfig configuration, so
 * several changes in a row cost one opening. A typeface is looked up only after `ready`, because
 * opening is what fills in the names that the files give themselves.
 */
#include "platform/text/Fonts.h"

#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/NativeHandle.h"
#include "platform/base/XmlElement.h"
#include "platform/storage/Files.h"
#include "platform/text/FontCatalog.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>

namespace platform {
namespace {

using Config = NativeHandle<FcConfig, FcConfigDestroy>;

/// Adds a font file and gives its family name; the empty text when it is no font.
std::string addFont(FcConfig* config, const std::string& path) {
    const auto count = [&] {
        const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
        return fonts ? fonts->nfont : 0;
    };
    // Fontconfig appends, so the count before adding is the index of the new font: with three
    // present it is 3. The count is compared again because a file can be accepted without yielding
    // a font.
    const int index = count();
    FcChar8* family = nullptr;
    if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) && count() > index)
        FcPatternGetString(FcConfigGetFonts(config, FcSetApplication)->fonts[index], FC_FAMILY, 0, &family);
    // Copied, since the name belongs to the configuration, which `registerFont` drops right after
    // the call.
    return family ? reinterpret_cast<const char*>(family) : "";
}

/// Fontconfig reads only files, so a font from a module becomes one that lives in memory. Gives the
/// descriptor.
int asMemoryFile(const Bytes& content) {
    const int descriptor = memfd_create("font", MFD_CLOEXEC);
    if (descriptor >= 0 &&
        write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size()))
        return descriptor;
    if (descriptor >= 0)
        close(descriptor);
    throw Error("there is no memory for a font");
}

// The path leads to the memory only while the descriptor is open, so that of a registered font is
// kept open.
std::string pathOf(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

/// Fonts belong to the process: like pictures of glyphs, they are the same for every module. The files are
/// opened when the first text needs them.
class Catalog {
public:
    struct Entry {
        std::vector<std::string> files;
        Typeface typeface;
    };

    std::string packagedList;
    std::string deviceFamily;
    // Keyed by the name that text formats use, which may differ from the one inside the file, kept
    // in `typeface`.
    std::map<std::string, Entry, std::less<>> families;
    /// The family of each registered font, by its digest.
    std::map<std::string, std::string> registered;

    void changed() { context.reset(); }

    PangoContext* ready() {
        if (!context)
            open();
        return context.get();
    }

private:
    void open() {
        const Config config(FcConfigCreate());
        for (auto& [name, entry] : families) {
            for (const std::string& file : entry.files) {
                // A bad file is reported and skipped, so the other fonts stay usable. When the
                // files of an entry give different names, the last one counts.
                if (std::string family = addFont(config.get(), file); !family.empty())
                    entry.typeface.family = std::move(family);
                else
                    reportProblem(FileError(file, "not a font").what());
            }
        }

        // With this as the current configuration, nothing reads the machine's.
        FcConfigSetCurrent(config.get());
        // The FreeType kind is a Fontconfig map, which the cast below requires.
        const NativeHandle<PangoFontMap, g_object_unref> map(
            pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
        context.reset(pango_font_map_create_context(map.get()));

        const NativeHandle<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        // Otherwise the language would come from the machine's locale, which can sway the choice
        // of font and the line breaks.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    NativeHandle<PangoContext, g_object_unref> context;
};

Catalog& catalog() {
    static Catalog instance;
    return instance;
}

} // namespace

void loadPackagedFonts(const std::string& folder) {
    const std::string path = joinPath(folder, "fonts.xml");
    if (catalog().packagedList == path)
        return;
    for (const XmlElement& font : XmlElement::parse(readFile(path), path).children("font")) {
        Catalog::Entry entry{{joinPath(folder, font.attribute("file"))}, {"", font.attribute("features")}};
        if (font.has("bold"))
            entry.files.push_back(joinPath(folder, font.attribute("bold")));
        if (font.flag("device"))
            catalog().deviceFamily = font.attribute("family");
        catalog().families[font.attribute("family")] = std::move(entry);
    }
    // Set last, so that a list that failed to load is tried again by the next call.
    catalog().packagedList = path;
    catalog().changed();
}

std::string registerFont(const Bytes& file, const std::string& name) {
    // The digest recognises the same bytes under any `name` without a second descriptor. A file
    // that was no font is remembered by an empty family and refused again without being opened.
    const auto [known, isNew] = catalog().registered.try_emplace(sha256Hex(file));
    std::string& family = known->second;
    if (isNew) {
        const int descriptor = asMemoryFile(file);
        family = addFont(Config(FcConfigCreate()).get(), pathOf(descriptor));
        // A font cut off before its names is given the name of its file, which would reach no text.
        if (family == std::to_string(descriptor))
            family.clear();
        if (family.empty()) {
            close(descriptor);
        } else {
            // Joins the files of a family that is already there, so a bold file can complete a
            // regular one.
            catalog().families[family].files.push_back(pathOf(descriptor));
            catalog().changed();
        }
    }
    if (family.empty())
        throw FileError(name, "not a font");
    return family;
}

std::vector<std::string> fontFamilies() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : catalog().families)
        names.push_back(name);
    return names;
}

const Typeface& deviceTypeface() {
    catalog().ready();
    return catalog().families[catalog().deviceFamily].typeface;
}

const Typeface& typefaceFor(std::string_view family) {
    catalog().ready();
    const auto entry = catalog().families.find(family);
    return entry == catalog().families.end() ? deviceTypeface() : entry->second.typeface;
}

PangoContext* layoutContext() {
    // The catalogue owns the context and drops it at the next change; a Pango layout holds a
    // reference of its own.
    return catalog().ready();
}

} // namespace platform
