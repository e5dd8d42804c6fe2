<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Check</name>
    <message>
        <source>第%1个</source>
        <translation>Number</translation>
    </message>
</context>
</TS>
