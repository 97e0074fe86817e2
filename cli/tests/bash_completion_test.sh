#!/usr/bin/env bash
# The bash completion of gehaltor-cli offers every long option of "gehaltor-cli --help" and
# nothing else, and the words of a choice after its option.
# bash_completion_test.sh <gehaltor-cli> <completion script>
set -euo pipefail
cli=$1
script=$2

# The long options of the help's synopsis lines, "--[no-]x" as --x and --no-x.
help_options=$("$cli" --help | grep -oE '^  --(\[no-\])?[a-z0-9-]+' |
    sed -E 's/^  //; s/^--\[no-\](.*)$/--\1\n--no-\1/' | sort -u)

# shellcheck disable=SC1090
source "$script"
complete_words() { # words of the command line; the last is completed
    COMP_WORDS=(gehaltor-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _gehaltor_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort -u
}

offered=$(complete_words --)
if [ "$offered" != "$help_options" ]; then
    echo "completion and --help differ:"
    diff <(echo "$help_options") <(echo "$offered") || true
    exit 1
fi
[ "$(complete_words --report "")" = $'1\n2\n3' ] || { echo "--report: no choices"; exit 1; }
[ "$(complete_words --kv-area e)" = "east" ] || { echo "--kv-area e: not east"; exit 1; }
[ -z "$(complete_words --year "")" ] || { echo "--year offers words"; exit 1; }
[ "$(complete_words --kv-ar)" = "--kv-area" ] || { echo "--kv-ar: $(complete_words --kv-ar)"; exit 1; }
echo "completion offers $(echo "$offered" | wc -l) options"
