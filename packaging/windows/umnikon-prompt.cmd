@echo off
rem The command prompt of the Start-menu shortcut for the teacher's tools: they are found by
rem their names, and the prompt starts in the user's Documents. UTF-8 from here on.
chcp 65001 >nul
set "PATH=%~dp0;%PATH%"
cd /d "%USERPROFILE%\Documents"
echo Умникон: тук се пускат umnikon-pack, umnikon-settings и umnikon-results.
echo Помощ: umnikon-pack --help   Ръководството: „Ръководство за учителя“ в менюто „Старт“.
echo.
