#!/usr/bin/env bash
# Makes default_font.otf, the runtime's default user-interface font: the subset of Noto Sans CJK
# SC (SIL Open Font License 1.1, see OFL.txt) that holds printable ASCII, the full-width forms,
# common Chinese punctuation and every Chinese character that the program's sources use.
# Run it again after adding a Chinese text. Needs the Debian packages fonts-noto-cjk and fonttools.
set -euo pipefail
cd "$(dirname "$0")"
top=../..
source=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
sc_index=2 # the collection's Simplified Chinese face

characters=$(mktemp)
trap 'rm -f "$characters"' EXIT
{
    printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
    printf '%s' '！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠'
    printf '%s' '“”‘’、。，：；？！…—～·《》「」【】'
    cat "$top"/forms/*.cpp "$top"/main_window/*.ui "$top"/main_window/*.cpp \
        $(ls "$top"/examples_window/*.ui "$top"/examples_window/*.cpp 2>/dev/null) |
        grep -oP '[\x{3000}-\x{9FFF}\x{FF00}-\x{FFEF}]' | sort -u | tr -d '\n'
} >"$characters"

pyftsubset "$source" --font-number=$sc_index --text-file="$characters" \
    --layout-features='*' --no-hinting --desubroutinize --output-file=default_font.otf
