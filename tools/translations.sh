#!/usr/bin/env bash
# The English translation of the program's texts, translations/tintlace_en.ts, kept in step
# with the sources by Qt's lupdate. The texts are the Japanese in tr(),
# QCoreApplication::translate() and TINTLACE_TEXT() (src/platform/UserText.h).
#
#   tools/translations.sh update   adds the new texts to the .ts, to be translated there, and
#                                  marks those gone from the sources as vanished
#   tools/translations.sh check    fails, naming them, when a text has no translation or a
#                                  translation is left of a text gone from the sources
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
ts=$root/translations/tintlace_en.ts

# No source locations in the .ts: they would change with every edit of the sources.
lupdate_into() {
    "$lupdate" -silent -locations none -source-language ja_JP -target-language en_US \
        -tr-function-alias QT_TRANSLATE_NOOP+=TINTLACE_TEXT "$root/src" -ts "$1"
}

case "${1:-}" in
update)
    lupdate_into "$ts"
    ;;
check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$ts" "$scratch/check.ts"
    lupdate_into "$scratch/check.ts"
    # Each message on one line, so that a bad one can be printed with its source text.
    bad=$(tr -d '\n' <"$scratch/check.ts" | sed 's|</message>|</message>\n|g' |
        grep -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>' |
        sed -E 's|.*<source>(.*)</source>.*<translation( type="([a-z]+)")?.*|  \3: \1|' || true)
    if [ -n "$bad" ]; then
        echo "translations/tintlace_en.ts is not in step with the sources" \
            "(tools/translations.sh update, then translate):"
        echo "$bad"
        exit 1
    fi
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
