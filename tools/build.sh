#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then builds and starts the calculator ("run")
# or builds everything under the sanitizers and runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

# Build tools and libraries, then what the tests of real components use: the metric twins of
# Arial and Courier New for printed pages, PDF tools to read printed pages back, a virtual X
# server for screenshots and clipboard checks, and a clipboard client. Qt's German texts for its
# standard dialogs, and its SVG icon engine, which draws the toolbar and program icons. The tools
# that check an installed tree: desktop entries, AppStream data, the MIME database, man pages.
# The locale data, so that the tests run a second time in German.
packages=(build-essential cmake pkg-config git clang-format locales
          libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev
          qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqt6svg6
          fonts-liberation2 poppler-utils xvfb xauth xclip
          desktop-file-utils appstream xdg-utils shared-mime-info libfile-mimeinfo-perl man-db file)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    if ((${#missing[@]})); then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Missing packages: ${missing[*]} (run as root or install them first)" >&2
            exit 1
        fi
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Qt sets the C locale from the environment, and under de_DE printf and strtod take a decimal
# comma. The whole suite runs once more in that locale, which must therefore exist.
german_locale=de_DE.UTF-8

ensure_german_locale() {
    if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "The locale $german_locale is missing (run as root or generate it first)" >&2
        exit 1
    fi
    if grep -q "^# *$german_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        sed -i "s/^# *\($german_locale UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$german_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        echo "$german_locale UTF-8" >>/etc/locale.gen
    fi
    locale-gen >/dev/null
}

check_format() {
    local files
    files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || true)
    [ -z "$files" ] && return 0
    # shellcheck disable=SC2086
    clang-format --dry-run -Werror $files
}

case "${1:-}" in
run)
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release
    shift
    exec ./build/release/bin/gehaltor "$@"
    ;;
test)
    install_missing
    ensure_german_locale
    check_format
    cmake --preset asan >/dev/null
    cmake --build --preset asan
    ctest --preset asan
    env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG="$german_locale" ctest --preset asan
    ;;
*)
    echo "usage: tools/build.sh run|test" >&2
    exit 2
    ;;
esac
