#!/usr/bin/env python3
"""Prints a workbook as an independent reader (openpyxl) sees it, one fact a
line, for the tests of umnikon-results to check:

    sheets<TAB>name,name,...
    cell<TAB>sheet!A1<TAB>text:...|number:...|date:...
    chart<TAB>xl/charts/chartN.xml<TAB>categories formula<TAB>values formula
    drawing<TAB>sheet name<TAB>charts on it
"""
import datetime
import re
import sys
import zipfile

import openpyxl


def main(path):
    book = openpyxl.load_workbook(path)
    print("sheets\t" + ",".join(book.sheetnames))
    for sheet in book.worksheets:
        for row in sheet.iter_rows():
            for cell in row:
                value = cell.value
                if value is None:
                    continue
                if isinstance(value, datetime.datetime):
                    shown = "date:" + value.isoformat()
                elif isinstance(value, (int, float)):
                    shown = "number:" + repr(float(value))
                else:
                    shown = "text:" + str(value)
                print("cell\t%s!%s\t%s" % (sheet.title, cell.coordinate, shown))
    # openpyxl drops charts when it loads a book; read them from the package.
    with zipfile.ZipFile(path) as package:
        names = package.namelist()
        for name in sorted(n for n in names if re.match(r"xl/charts/chart\d+\.xml$", n)):
            xml = package.read(name).decode("utf-8")
            cat = re.search(r"<c:cat>.*?<c:f>(.*?)</c:f>", xml, re.S)
            val = re.search(r"<c:val>.*?<c:f>(.*?)</c:f>", xml, re.S)
            print("chart\t%s\t%s\t%s" % (name, cat.group(1) if cat else "",
                                         val.group(1) if val else ""))
        workbook = package.read("xl/workbook.xml").decode("utf-8")
        rels = package.read("xl/_rels/workbook.xml.rels").decode("utf-8")
        for title, rid in re.findall(r'<sheet name="([^"]*)" sheetId="\d+" r:id="(rId\d+)"',
                                     workbook):
            target = re.search(r'Id="%s"[^>]*Target="([^"]*)"' % rid, rels)
            if target is None:
                target = re.search(r'Target="([^"]*)"[^>]*Id="%s"' % rid, rels)
            sheet_xml = "xl/" + target.group(1)
            sheet_rels = sheet_xml.replace("worksheets/", "worksheets/_rels/") + ".rels"
            if sheet_rels not in names:
                continue
            drawing = re.search(r'Target="\.\./drawings/(drawing\d+\.xml)"',
                                package.read(sheet_rels).decode("utf-8"))
            if drawing is None:
                continue
            drawing_rels = "xl/drawings/_rels/" + drawing.group(1) + ".rels"
            charts = re.findall(r"charts/(chart\d+\.xml)",
                                package.read(drawing_rels).decode("utf-8"))
            print("drawing\t%s\t%s" % (title, ",".join(charts)))


if __name__ == "__main__":
    main(sys.argv[1])
