#!/usr/bin/env bash
# Makes default_font.otf, the runtime's default user-interface font: the subset of Noto Sans CJK
# SC (SIL Open Font License 1.1, see OFL.txt) that holds printable ASCII, the full-width forms,
# common Chinese punctuation, every Chinese character that the program's sources use, and every
# character of the Qt texts that its windows can show in Chinese: the text boxes' edit menu (with
# the submenu of Unicode control characters that some platforms add to it) and the OK button of
# the failure box, as the translation built into the program gives them.
# Run it again after adding a Chinese text. Needs the Debian packages fonts-noto-cjk, fonttools,
# qt6-translations-l10n and qt6-l10n-tools.
set -euo pipefail
cd "$(dirname "$0")"
top=../..
source=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
sc_index=2 # the collection's Simplified Chinese face
qt_translation=/usr/share/qt6/translations/qtbase_zh_CN.qm

characters=$(mktemp)
qt_texts=$(mktemp --suffix=.ts)
trap 'rm -f "$characters" "$qt_texts"' EXIT
/usr/lib/qt6/bin/lconvert -i "$qt_translation" -of ts -o "$qt_texts"
{
    printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
    printf '%s' '！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠'
    printf '%s' '“”‘’、。，：；？！…—～·《》「」【】'
    cat "$top"/forms/*.cpp "$top"/main_window/*.ui "$top"/main_window/*.cpp \
        $(ls "$top"/examples_window/*.ui "$top"/examples_window/*.cpp 2>/dev/null) |
        grep -oP '[\x{3000}-\x{9FFF}\x{FF00}-\x{FFEF}]' | sort -u | tr -d '\n'
    python3 - "$qt_texts" <<'TEXTS'
import sys
import xml.etree.ElementTree as tree

# Context: the source texts whose translations the windows show; None for all of the context's.
shown = {"QLineEdit": None, "QUnicodeControlCharacterMenu": None, "QPlatformTheme": {"OK"}}
for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    wanted = context.findtext("name")
    if wanted not in shown:
        continue
    for message in context.iter("message"):
        if shown[wanted] is None or message.findtext("source") in shown[wanted]:
            sys.stdout.write(message.findtext("translation") or "")
TEXTS
} >"$characters"

pyftsubset "$source" --font-number=$sc_index --text-file="$characters" \
    --layout-features='*' --no-hinting --desubroutinize --output-file=default_font.otf
