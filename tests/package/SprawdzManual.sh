#!/usr/bin/env bash
# Every command and every long option that `travo-cli --help` lists has its
# entry in the manual page, so a command added later is not forgotten there.
# Arguments: the travo-cli program, the manual page source (groff).
set -euo pipefail
program=$1
strona=$2

pomoc=$(QT_QPA_PLATFORM=offscreen "$program" --help)
# The command names: the indented words of the block under "Commands:".
polecenia=$(printf '%s\n' "$pomoc" | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p')
# The long options: every "--name" at the start of an option line.
opcje=$(printf '%s\n' "$pomoc" | sed -n '/^Options:/,/^Arguments:/p' | grep -oE '^ +(-[a-zA-Z], )?--[a-z-]+' |
        grep -oE -- '--[a-z-]+')

[ -n "$polecenia" ] || { echo "no command found in travo-cli --help"; exit 1; }
[ -n "$opcje" ] || { echo "no option found in travo-cli --help"; exit 1; }

# groff writes a hyphen of an option as "\-"; the manual's own text is compared
# with the plain form.
zwykly=$(sed 's/\\-/-/g' "$strona")
polecenia_strony=$(sed -n '/^\.SH COMMANDS/,/^\.SH /p' <<< "$zwykly")
brak=0
for p in $polecenia; do
  if ! grep -qE "^\.BI? \"?$p( |\"|$)" <<< "$polecenia_strony"; then
    echo "the manual page lacks the command '$p' under COMMANDS"
    brak=1
  fi
done
for o in $opcje; do
  if ! grep -qE "^\.(B|BI|BR) ([^ ]*[ ,\"]*)*$o( |\"|$|,)" <<< "$zwykly"; then
    echo "the manual page lacks the option '$o'"
    brak=1
  fi
done
[ $brak -eq 0 ] && echo "manual page: $(echo $polecenia | wc -w) commands, $(echo $opcje | wc -w) options"
exit $brak
