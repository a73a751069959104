<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>钟面</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>左右方向键：把太阳从一个数字移到下一个数字。回车键或空格键：把太阳放在这个数字上。Esc：把太阳放回原处。</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>对了：笑脸</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>错了：哭脸</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>次数：%1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>选择：逆时针</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>选择：顺时针</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt：要使用的图形服务器（xcb、wayland、offscreen）。</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt：要打开的 X 显示。</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt：要使用的桌面主题插件。</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt：要加载的输入插件。</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt：窗口在屏幕上的位置。</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt：要恢复的会话（由会话管理器给出）。</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt：可以接受，但游戏总是使用自己的样式。</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt：可以接受，但游戏窗口从不镜像翻转。</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>给小朋友的钟表游戏：把指针转四分之一圈。
下面的选项只对这一次启动有效；保存的设置保持不变。</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>占满整个屏幕，让孩子留在游戏里；按 Ctrl+Alt+Q 关闭。</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>不放声音。</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>一个声音读出问题和答案。</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>点两下移动太阳：第一下拿起，第二下放下。</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>显示这些选项并退出。</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>“%1 --help”显示选项。</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>只在这一次启动时使用这种语言（%1；help 列出全部）。</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>用开关玩：one，高亮自动前进，由开关选择；two，第一个开关让高亮前进，第二个开关选择；off，不用开关。</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch 只接受 one、two 或 off，不接受“%1”。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - Quartigiro 贡献者</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>转动指针……</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>点击“开始”按钮。会出现一根红色的指针，指针的一头有一个太阳。右上角告诉你要做什么：总是把指针从原来的位置转四分之一圈，有时顺时针，有时逆时针。点住太阳，一直按着鼠标左键，把太阳拖到正确的数字上。一根绿色的指针跟着太阳走，红色的指针留在原处。你觉得到了正确的数字，就松开鼠标键。答对了，得一分；答错了，扣一分。想再试一次，就再按“开始”。想玩新的一局，就按“重新开始”。想退出，就按“退出”。</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>展台模式：游戏占满整个屏幕。</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>在浏览器中打开网站。</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>打开网站</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>把指针转四分之一圈</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro 是一款给五到七岁、正在学看钟表的孩子玩的游戏。红色指针指向一个带太阳的数字：照图上说的方向，把太阳顺时针或逆时针拖动四分之一圈。</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>答对了得一分，还会看到笑脸；答错了扣一分。可以用鼠标、用手指在屏幕上或用键盘来玩，读屏软件会读出每个问题和每个答案。</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>这个游戏不需要读写，不收集任何数据，也不联网。学校只需为所有人设置一次：关闭声音、使用展台模式，或者点两下移动太阳。</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>红色指针指向 8，太阳等着被顺时针转动</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>第一个版本。可以用鼠标、手指或键盘来玩，也可以配合读屏软件使用。再次启动游戏时，会把已经打开的游戏窗口调到最前面。</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>钟表游戏</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>把指针转四分之一圈，学会看钟表</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>钟表;时间;指针;四分之一;顺时针;逆时针;孩子;学校;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后面缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后面有意外的值。</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro：%1=&quot;%2&quot; 不是有效的值；游戏不用它继续</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro：用 %1 时窗口放不进屏幕；游戏按放得下的大小继续</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro：-qwindowgeometry &quot;%1&quot; 放不进屏幕；游戏按 &quot;%2&quot; 继续</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro：无法读取 %1；使用默认设置</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro：无法写入 %1；这个选择只到游戏结束前有效</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>并非全部是 INI 格式；只使用能读取的部分</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 应为 true 或 false；使用默认设置</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro：%1 不是普通文件；使用默认设置</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro：%1 超过 %2 KB；使用默认设置</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro：XDG_CONFIG_HOME 和 HOME 都没有指向文件夹；这个选择只到游戏结束前有效</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 应为 off、one 或 two；使用默认设置</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 应为 %2 到 %3 之间的秒数</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1；使用默认设置</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1；使用 %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>语音（这种语言不可用）</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>点两下移动太阳</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>无法保存：到退出前有效</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>不用开关</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>一个开关：高亮自动前进</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>两个开关：第一个前进，第二个选择</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>每个选项的时间</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1：没有声音（%2）</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1：没有语音（%2）</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1：没有语音合成服务（%2）；语音不会说话</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>数字%1上</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>数字%1上</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>太阳在%1。把它顺时针转四分之一圈。</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>太阳在%1。把它逆时针转四分之一圈。</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>对了！得分：%1。</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>错了。得分：%1。</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>太阳回到了%1。</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1：会话总线没有回应；这次启动是单独的一局</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1：已经在运行的游戏没有回应；这次启动是单独的一局</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1：未知的语言“%2”；游戏使用简体中文</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>（未设置 %1）</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>在 %1 “%2”</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>X11 服务器 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>Wayland 合成器 %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>显示 “%1”</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1：没有可用的屏幕（试过：%2）</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>，然后</translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1：无法启动图形界面（不支持“%2”）</translation>
    </message>
</context>
</TS>
